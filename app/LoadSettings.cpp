// The start-up loader of the settings store.
#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/Profile.h"
#include "platform/Rand.h"


namespace {

struct AquariumKey {
    const char* key;
    const char* defaultText;
};

// In the order the loader reads them; the defaults are the texts written back
// for a missing or empty key (the volume's "32767.5" reads back as 32767).
constexpr int kAquariumKeyCount = 24;
const AquariumKey kAquariumKeys[kAquariumKeyCount] = {
    {"Show Water", "1"},
    {"Show Light", "1"},
    {"Show Terra", "1"},
    {"FRONT GUDING", "1"},
    {"FRONTCOLOR", "16777215"},
    {"FRONT MANJIANBIAN", "0"},
    {"FRONT COLOR1", "16777215"},
    {"FRONT COLOR2", "16777215"},
    {"FRONT AUTOJIANBIAN", "0"},
    {"CHECK LOCKFORE", "0"},
    {"LOCKFORE ROT", "0"},
    {"BACK GUDING", "1"},
    {"BACKCOLOR", "0"},
    {"BACK MANJIANBIAN", "0"},
    {"BACK COLOR1", "65280"},
    {"BACK COLOR2", "0"},
    {"BACK AUTOJIANBIAN", "0"},
    {"CHECK LOCKBACK", "0"},
    {"LOCKBACK ROT", "0"},
    {"YINLIANG", "32767.5"},
    {"QIPAONUM", "100"},
    {"BACKGROUND", "0"},
    {"FOGNONGDU", "0"},
    {"LIGHTQIANGDU", "1"},
};

// A negative text is no colour: it holds to black rather than wrapping to a
// huge unsigned value.
COLORREF ColorFromInt(int value)
{
    return value < 0 ? 0u : static_cast<COLORREF>(value);
}

// A fish count or plant switch: a missing or empty key gets a random 0 or 1,
// written back and used.
int ReadCount(const CProfileReader& reader, CProfileWriter& writer, const char* section,
              const std::string& key)
{
    const std::string text = reader.GetString(section, key, "");
    if (!text.empty())
        return ProfileToInt(text);
    const int count = CrtRand() % 2;
    writer.Set(section, key, ProfileIntText(count));
    return count;
}

} // namespace

void LoadSettingsFromFile(const std::string& iniPath)
{
    std::vector<ProfileKey> keys;
    for (const AquariumKey& k : kAquariumKeys)
        keys.push_back({kAquariumSection, k.key});
    AddNumberedProfileKeys(&keys, kFishSection, "Fish", kFishSpeciesCount);
    for (const char* prefix : {"Plants", "PlantsX", "PlantsY", "PlantsZ"})
        AddNumberedProfileKeys(&keys, kPlantsSection, prefix, kPlantKindCount);
    const CProfileReader reader(iniPath, keys);
    CProfileWriter writer(iniPath);

    int v[kAquariumKeyCount] = {};
    for (int i = 0; i < kAquariumKeyCount; ++i) {
        std::string text = reader.GetString(kAquariumSection, kAquariumKeys[i].key, "");
        if (text.empty()) {
            text = kAquariumKeys[i].defaultText;
            writer.Set(kAquariumSection, kAquariumKeys[i].key, text);
        }
        v[i] = ProfileToInt(text);
    }
    SharedSettings& s = g_settings;
    s.m_showShadow = v[0];
    s.m_showLights = v[1];
    s.m_showTerrain = v[2];
    s.m_frontFixed = v[3];
    s.m_frontColor = ColorFromInt(v[4]);
    s.m_frontGradient = v[5];
    s.m_frontColor1 = ColorFromInt(v[6]);
    s.m_frontColor2 = ColorFromInt(v[7]);
    s.m_frontAutoGradient = v[8];
    s.m_lockFore = v[9];
    // The phases are read as whole numbers: a saved 2.718282 starts from 2.
    s.m_frontStartPhase = static_cast<float>(v[10]);
    s.m_backFixed = v[11];
    s.m_backColor = ColorFromInt(v[12]);
    s.m_backGradient = v[13];
    s.m_backColor1 = ColorFromInt(v[14]);
    s.m_backColor2 = ColorFromInt(v[15]);
    s.m_backAutoGradient = v[16];
    s.m_lockBack = v[17];
    s.m_backStartPhase = static_cast<float>(v[18]);
    s.m_volume = v[19];
    s.m_bubbleAmount = v[20];
    s.m_background = v[21];
    s.m_fogDensity = v[22];
    s.m_bubbleSpeed = v[23];
    HoldAquariumRanges(s);

    for (int n = 0; n < kFishSpeciesCount; ++n)
        s.m_fishCount[n] = HoldFishCount(ReadCount(reader, writer, kFishSection, "Fish" + std::to_string(n)));

    for (int n = 0; n < kPlantKindCount; ++n) {
        const std::string number = std::to_string(n);
        s.m_plantCount[n] = HoldPlantSwitch(ReadCount(reader, writer, kPlantsSection, "Plants" + number));
        // Offsets have no default and are never written: a missing one is 0.
        g_plantOffsets[n].m_x = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsX" + number, "")));
        g_plantOffsets[n].m_y = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsY" + number, "")));
        g_plantOffsets[n].m_z = HoldFiniteFloat(ProfileToReal(reader.GetString(kPlantsSection, "PlantsZ" + number, "")));
    }

    // One write for all write-backs; when it fails the defaults are used all
    // the same and the next start tries again.
    if (!writer.Empty())
        writer.Commit();
}

void CAquariumView::LoadSettings()
{
    LoadSettingsFromFile(IniPath());
}
