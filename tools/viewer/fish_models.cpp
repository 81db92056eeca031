// The fish species alone in the tank, in the fish pass's render state
// (texture replaces colour, no face culling). For each species:
//   fishN        side view, swimming toward -x, near the tank centre
//   fishN-angle  seen from the front and above
//   fishN-turn   turning toward the viewer, the body curved
//   fishN-head   the head close up
#include "fish/FishSpecies1.h"
#include "fish/FishSpecies11.h"
#include "fish/FishSpecies12.h"
#include "fish/FishSpecies13.h"
#include "fish/FishSpecies14.h"
#include "fish/FishSpecies16.h"
#include "fish/FishSpecies17.h"
#include "fish/FishSpecies18.h"
#include "fish/FishSpecies19.h"
#include "fish/FishSpecies20.h"
#include "fish/FishSpecies21.h"
#include "fish/FishSpecies22.h"
#include "fish/FishSpecies23.h"
#include "fish/FishSpecies24.h"
#include "fish/FishSpecies0.h"
#include "fish/FishSpecies2.h"
#include "fish/FishSpecies3.h"
#include "fish/FishSpecies4.h"
#include "fish/FishSpecies5.h"
#include "fish/FishSpecies6.h"
#include "fish/FishSpecies7.h"
#include "fish/FishSpecies9.h"
#include "fish/FishSpecies8.h"
#include "render/GLSink.h"
#include "tools/viewer/ModelViewer.h"

#include <memory>
#include <string>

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

const bool s_registered = RegisterSpecies<CFishSpecies6>(6) && RegisterSpecies<CFishSpecies3>(3) &&
                          RegisterSpecies<CFishSpecies23>(23) &&
                          RegisterSpecies<CFishSpecies24>(24) && RegisterSpecies<CFishSpecies5>(5) &&
                          RegisterSpecies<CFishSpecies17>(17) &&
                          RegisterSpecies<CFishSpecies22>(22) &&
                          RegisterSpecies<CFishSpecies14>(14) &&
                          RegisterSpecies<CFishSpecies1>(1) &&

                          RegisterSpecies<CFishSpecies18>(18) && RegisterSpecies<CFishSpecies19>(19) &&
                          RegisterSpecies<CFishSpecies20>(20) &&
                          RegisterSpecies<CFishSpecies9>(9) &&
                          RegisterSpecies<CFishSpecies7>(7) &&
                          RegisterSpecies<CFishSpecies2>(2) &&
                          RegisterSpecies<CFishSpecies16>(16) &&
                          RegisterSpecies<CFishSpecies0>(0) &&
                          RegisterSpecies<CFishSpecies11>(11) && RegisterSpecies<CFishSpecies12>(12) &&
                          RegisterSpecies<CFishSpecies8>(8) &&
                          RegisterSpecies<CFishSpecies21>(21) &&
                          RegisterSpecies<CFishSpecies13>(13) &&
                          RegisterSpecies<CFishSpecies4>(4);

} // namespace
