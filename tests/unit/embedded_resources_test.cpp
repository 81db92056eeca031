// The resources compiled into the program: each inflates to exactly the file
// its generator wrote, and damaged stored bytes fail cleanly in every reader.
#include "app/Assets.h"
#include "app/CommandIds.h"
#include "platform/ResourceImages.h"
#include "platform/Resources.h"
#include "tests/BmpFixtures.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the resources compiled into the program in two ways. Each resource named in the
// generator's list must inflate to exactly the bytes of its source file. Damaged copies of a real
// resource must be rejected by the plain reader, by asset extraction and by icon loading. ReadAll
// is the shared read path. The DamagedResource fixture copies a resource's stored bytes, applies
// one entry of kDamages, and runs every test once per damage kind.
std::vector<unsigned char> ReadAll(const EmbeddedResource& resource, bool* ended)
{
    // The buffer's size comes from the claimed plainSize, so a wrong claim changes how many bytes
    // are asked of the reader.
    std::vector<unsigned char> bytes(resource.plainSize);
    ResourceReader reader(resource);
    // Uneven pieces, as the loaders take them.
    const size_t piece = 10007;
    // For 25000 bytes this reads 10007, 10007 and then min(10007, 4986) = 4986.
    for (size_t at = 0; at < bytes.size(); at += piece) {
        // A failed Read stops at once and reports ended false; the partly filled buffer is still
        // returned.
        if (!reader.Read(bytes.data() + at, std::min(piece, bytes.size() - at))) {
            *ended = false;
            return bytes;
        }
    }
    *ended = reader.End();
    return bytes;
}

TEST(EmbeddedResources, EveryResourceInflatesToTheFileItsGeneratorWrote)
{
    std::ifstream list(TIDELUME_RESOURCE_LIST);
    ASSERT_TRUE(list) << TIDELUME_RESOURCE_LIST;
    std::string type, id, path;
    size_t listed = 0, stored = 0, plain = 0;
    // Each entry in the list is three whitespace-separated words (type, numeric id, file path),
    // and the id is parsed with stoi.
    while (list >> type >> id >> path) {
        SCOPED_TRACE(type + " " + id + " " + path);
        ++listed;
        const EmbeddedResource* resource = FindEmbeddedResource(type.c_str(), std::stoi(id));
        ASSERT_NE(resource, nullptr);
        bool ended = false;
        const std::vector<unsigned char> bytes = ReadAll(*resource, &ended);
        EXPECT_TRUE(ended);
        // The inflated bytes must equal the generator's output file byte for byte.
        EXPECT_TRUE(bytes == fixture::ReadBytes(path));
        stored += resource->size;
        plain += resource->plainSize;
    }
    size_t entries = 0;
    // The table ends at the first entry whose type is null.
    for (const EmbeddedResource* r = g_embeddedResources; r->type; ++r)
        ++entries;
    // The number of table entries must equal the number of listed lines.
    EXPECT_EQ(entries, listed);
    EXPECT_GT(listed, 0u);
    // Kept deflated: the pictures are mostly flat colour.
    EXPECT_LT(stored, plain / 3);
}

// A damaged copy of a real resource's stored bytes.
struct Damage {
    const char* what;
    std::function<void(std::vector<unsigned char>* bytes, size_t* plainSize)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.what;
}

// The last two damages leave the stored bytes intact and change only the claimed plain size.
const Damage kDamages[] = {
    {"cut to half", [](auto* b, auto*) { b->resize(b->size() / 2); }},
    {"last byte cut", [](auto* b, auto*) { b->pop_back(); }},
    {"nothing stored", [](auto* b, auto*) { b->clear(); }},
    {"header broken", [](auto* b, auto*) { (*b)[0] = 0; }},
    {"a middle byte changed", [](auto* b, auto*) { (*b)[b->size() / 2] ^= 0x5a; }},
    {"check sum changed", [](auto* b, auto*) { b->back() ^= 1; }},
    {"a byte after the stream", [](auto* b, auto*) { b->push_back(0); }},
    {"one plain byte more claimed", [](auto*, auto* n) { ++*n; }},
    {"one plain byte fewer claimed", [](auto*, auto* n) { --*n; }},
};

class DamagedResource : public ::testing::TestWithParam<Damage> {
protected:
    // Copies the resource's stored bytes, damaged, into m_bytes and m_resource.
    void Damaged(const char* type, int id)
    {
        const EmbeddedResource* intact = FindEmbeddedResource(type, id);
        ASSERT_NE(intact, nullptr);
        // The damage is applied to a copy, so the program's own resource data is never changed.
        m_bytes.assign(intact->data, intact->data + intact->size);
        size_t plainSize = intact->plainSize;
        GetParam().apply(&m_bytes, &plainSize);
        // m_resource points into m_bytes, so m_bytes must stay unchanged while m_resource is in
        // use.
        m_resource = {type, id, m_bytes.data(), m_bytes.size(), plainSize};
    }
    std::vector<unsigned char> m_bytes;
    EmbeddedResource m_resource{};
};

TEST_P(DamagedResource, TheReaderFails)
{
    Damaged("TLMX", IDR_BACKGROUND0);
    // ended starts true, so the test passes only if ReadAll sets it to false.
    bool ended = true;
    ReadAll(m_resource, &ended);
    EXPECT_FALSE(ended);
}

TEST_P(DamagedResource, AnAssetIsReportedAndLeftOutAsWhenItCannotBeWritten)
{
    Damaged("TLMX", IDR_BACKGROUND0);
    fixture::ScratchFolder folder;
    // A picture of an earlier run must not stand in for the asset.
    fixture::WriteBytes(folder.Path() + "BackGround0.bmp", {'B', 'M'});
    testing::internal::CaptureStderr();
    const bool ok = ExtractResourceFile(m_resource, folder.Path(), "BackGround0");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find("BackGround0 is damaged"), std::string::npos) << err;
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_P(DamagedResource, AnIconIsNotMade)
{
    Damaged("ICON", IDR_MAINFRAME);
    wxImage image;
    EXPECT_FALSE(LoadResourceImage(m_resource, &image));
    EXPECT_FALSE(image.IsOk());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedResource, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             // The test name keeps only the alphanumeric characters of what, so
                             // "cut to half" becomes "cuttohalf".
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
