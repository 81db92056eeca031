// The fish species alone in the tank, in the fish pass's render state
// (texture replaces colour, no face culling). For each built species:
//   fishN        side view, swimming toward -x, near the tank centre
//   fishN-angle  seen from the front and above
//   fishN-turn   turning toward the viewer, the body curved
//   fishN-head   the head close up
// and fish-all: every built species side by side, species N in row N / 5,
// column N % 5, as on the Fish Settings picture sheet.
#include "app/FishArrays.h"
#include "render/GLSink.h"
#include "tools/viewer/ModelViewer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Pose { Side, Angle, Turn, Head };

template <class Fish>
ViewerFactory FishFactory(int species, Pose pose)
{
    return [species, pose](const ViewerTextures&) -> ViewerFrame {
        auto fish = std::make_shared<Fish>();
        fish->m_sizeFactor = 8;
        fish->SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -15.0f, 0.0f);
        fish->m_heading = fish->m_targetHeading = fish->m_turnStart = 0.0f;
        fish->m_pitch = fish->m_targetPitch = 0.0f;
        fish->SetAttracted(true); // no wandering: the pose stays as set
        if (pose == Pose::Turn)
            fish->m_targetHeading = 60.0f;
        return [fish, species, pose](const ViewerTextures& t) {
            glEnable(GL_TEXTURE_2D);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            glDisable(GL_CULL_FACE);
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GREATER, 0.0f);
            gls::BindTexture2D(t.fish[species]);
            // Hold the fish near the centre; its animation runs on.
            fish->m_position[0] = 0.0f;
            fish->m_position[1] = 0.0f;
            fish->m_position[2] = -25.0f;
            gls::PushMatrix();
            if (pose == Pose::Head)
                gls::Translatef(3.2f, 0.0f, -11.0f);
            else
                gls::Translatef(0.0f, 0.0f, -25.0f);
            if (pose == Pose::Angle) {
                gls::Rotatef(30.0f, 1.0f, 0.0f, 0.0f);
                gls::Rotatef(-50.0f, 0.0f, 1.0f, 0.0f);
            }
            DrawFishFrame(*fish);
            gls::PopMatrix();
        };
    };
}

template <class Fish>
bool RegisterSpecies(int species)
{
    const std::string name = "fish" + std::to_string(species);
    RegisterViewerModel(name, FishFactory<Fish>(species, Pose::Side));
    RegisterViewerModel(name + "-angle", FishFactory<Fish>(species, Pose::Angle));
    RegisterViewerModel(name + "-turn", FishFactory<Fish>(species, Pose::Turn));
    RegisterViewerModel(name + "-head", FishFactory<Fish>(species, Pose::Head));
    return true;
}

#define TIDELUME_REGISTER_FISH(slot, Class, kind) &&RegisterSpecies<Class>(kind)
const bool s_registered = true TIDELUME_BUILT_FISH_SPECIES(TIDELUME_REGISTER_FISH);
#undef TIDELUME_REGISTER_FISH

// Every built species at size 4 in a five by five grid.
ViewerFrame AllSpecies(const ViewerTextures&)
{
    struct Placed {
        int species;
        std::function<void()> draw;
    };
    auto fishes = std::make_shared<std::vector<Placed>>();
#define TIDELUME_ADD_FISH(slot, Class, kind)                                                            \
    {                                                                                                   \
        auto fish = std::make_shared<Class>();                                                          \
        fish->m_sizeFactor = 4;                                                                         \
        fish->SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -15.0f, 0.0f);                                    \
        fish->m_heading = fish->m_targetHeading = fish->m_turnStart = 0.0f;                             \
        fish->m_pitch = fish->m_targetPitch = 0.0f;                                                     \
        fish->SetAttracted(true);                                                                       \
        fishes->push_back({kind, [fish] {                                                               \
                               fish->m_position[0] = fish->m_position[1] = 0.0f;                        \
                               fish->m_position[2] = -30.0f;                                            \
                               DrawFishFrame(*fish);                                                    \
                           }});                                                                         \
    }
    TIDELUME_BUILT_FISH_SPECIES(TIDELUME_ADD_FISH)
#undef TIDELUME_ADD_FISH
    return [fishes](const ViewerTextures& t) {
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
        for (const Placed& p : *fishes) {
            gls::BindTexture2D(t.fish[p.species]);
            gls::PushMatrix();
            gls::Translatef(-12.0f + 6.0f * static_cast<float>(p.species % 5),
                            7.6f - 3.8f * static_cast<float>(p.species / 5), -30.0f);
            p.draw();
            gls::PopMatrix();
        }
    };
}

TIDELUME_VIEWER_MODEL("fish-all", AllSpecies);

} // namespace
