// The scene's effects alone in the tank, each drawn with the state its pass
// sets: the floor grid (one name per relief style), the bubbles and the food.
#include "render/FloorGrid.h"
#include "render/FoodDrop.h"
#include "render/ParticleSystem.h"
#include "tools/viewer/ModelViewer.h"

#include <array>
#include <memory>
#include <string>

namespace {

// Height the floor is moved down to; FloorScene pairs it with a depth of -50.
constexpr float kTankYBottom = -22.0f;

// Returns a factory rather than a frame, so each registered name builds its own grid when the
// viewer asks. Style picks both the grid's relief and t.backgrounds[style]; LoadTextures fills
// indices 0 to 3, the values the four floor registrations pass.
ViewerFactory FloorScene(int style)
{
    return [style](const ViewerTextures&) -> ViewerFrame {
        auto floor = std::make_shared<CFloorGrid>();
        floor->Setup(150, 50, 1);
        // The frame lambda holds the shared_ptr, so the grid lives as long as the frame does.
        return [floor, style](const ViewerTextures& t) {
            glColor3f(1, 1, 1);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_BLEND);
            glAlphaFunc(GL_GREATER, 0);
            glEnable(GL_ALPHA_TEST);
            // The background is bound on texture unit 1, and unit 0 is made active again after the
            // draw.
            glActiveTexture(GL_TEXTURE1);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, t.backgrounds[style]);
            glPushMatrix();
            glTranslatef(0.0f, kTankYBottom, -50.0f);
            floor->SetStyle(style);
            floor->Draw();
            glPopMatrix();
            glActiveTexture(GL_TEXTURE0);
            glDisable(GL_ALPHA_TEST);
            glDisable(GL_BLEND);
        };
    };
}

// The fish-and-effects pass's state before the bubbles and the food.
void EffectsState()
{
    // With GL_REPLACE, each textured fragment takes the texture's colour alone. Both passes below
    // put GL_MODULATE back when they finish.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

// Default settings: 100 bubbles at rate 1, from the emitter of the layout.
constexpr int kBubbleCount = 200 - 100;
constexpr int kBubbleRate = 1;
const float kBubbleOrigin[3] = {-5.0f, -27.0f, -90.0f};

ViewerFrame BubbleScene(const ViewerTextures&)
{
    // The particle system is built once, when the viewer calls this factory, and the frame lambda
    // keeps it alive.
    auto bubbles = std::make_shared<CParticleSystem>();
    bubbles->Init(kBubbleParticles);
    bubbles->SetPaused(false);
    // Draw runs two hundred times before any frame, with the same count and rate, so frames
    // continue from the system's state after these calls rather than from Init's.
    for (int i = 0; i < 200; ++i)
        bubbles->Draw(kBubbleCount, false, kBubbleRate);
    return [bubbles](const ViewerTextures&) {
        EffectsState();
        glPushMatrix();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_BLEND);
        // Depth testing is off while the additive bubbles draw, and is turned back on below.
        glDisable(GL_DEPTH_TEST);
        glPushMatrix();
        // The emitter plus these offsets, (-5 + 5.5, -27 - 45, -90 - 85), puts the bubbles at
        // (0.5, -72, -175).
        glTranslatef(kBubbleOrigin[0] + 5.5f, kBubbleOrigin[1] - 45.0f, kBubbleOrigin[2] - 85.0f);
        bubbles->Draw(kBubbleCount, false, kBubbleRate);
        glPopMatrix();
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glPopMatrix();
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    };
}

// Drops started at a few clicked points (depth -70 as the tool gives), or
// close to the eye to show the flake's shape.
ViewerFactory FoodScene(float depth)
{
    return [depth](const ViewerTextures&) -> ViewerFrame {
        // The array holds ten drops and only the first five are started. Points may hold at most
        // ten entries, since k indexes the array unchecked. Drawing skips any drop whose IsActive
        // is false.
        auto drops = std::make_shared<std::array<CFoodDrop, 10>>();
        const float points[][2] = {{-20, 10}, {0, 5}, {15, 12}, {30, -2}, {-35, 0}};
        // Close depths shrink the pattern. For food-close (-12), the point (-20, 10) starts at
        // (-2, -1, -12); for food (-70), it starts at (-20, 8, -70).
        const float spread = depth > -30.0f ? 0.1f : 1.0f;
        int k = 0;
        for (const auto& p : points) {
            (*drops)[k].Start(p[0] * spread, p[1] * spread - 2.0f, depth);
            (*drops)[k].SetActive(true);
            ++k;
        }
        return [drops](const ViewerTextures&) {
            EffectsState();
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            // Lighting is off while the drops draw and on again afterwards, which is the state
            // SetSceneState leaves for every frame.
            glDisable(GL_LIGHTING);
            for (CFoodDrop& drop : *drops)
                if (drop.IsActive()) {
                    glPushMatrix();
                    drop.Draw();
                    glPopMatrix();
                }
            glEnable(GL_LIGHTING);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        };
    };
}

} // namespace

// FloorScene and FoodScene are called here to make one factory per name; BubbleScene is passed as
// a factory itself.
TIDELUME_VIEWER_MODEL("floor", FloorScene(0));
TIDELUME_VIEWER_MODEL("floor-style1", FloorScene(1));
TIDELUME_VIEWER_MODEL("floor-style2", FloorScene(2));
TIDELUME_VIEWER_MODEL("floor-style3", FloorScene(3));
TIDELUME_VIEWER_MODEL("bubbles", BubbleScene);
TIDELUME_VIEWER_MODEL("food", FoodScene(-70.0f));
TIDELUME_VIEWER_MODEL("food-close", FoodScene(-12.0f));
