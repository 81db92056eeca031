// The scene, plant and fish-and-effects passes.
#include "app/AquariumView.h"
#include "app/CommandIds.h"
#include "app/Settings.h"
#include "render/Backdrop.h"

namespace {

constexpr GLenum kTexGens[] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
                               GL_TEXTURE_GEN_Q};

void SetTexGens(bool on)
{
    for (GLenum gen : kTexGens)
        on ? glEnable(gen) : glDisable(gen);
}

// Every species but a few takes a variant, always 0 here.
template <class Fish>
auto DrawOneFish(Fish& fish, int) -> decltype(fish.Draw(0), void())
{
    fish.Draw(0);
}

template <class Fish>
void DrawOneFish(Fish& fish, long)
{
    fish.Draw();
}

} // namespace

void CAquariumView::SetFogDensity()
{
    glDisable(GL_FOG);
    glFogf(GL_FOG_DENSITY, g_settings.m_fogDensity * 0.0005f);
    // At density 0 the fog leaves every colour as it is: no work for it.
    if (g_settings.m_fogDensity > 0)
        glEnable(GL_FOG);
    m_fogInGL = g_settings.m_fogDensity;
}

CStaticLayer::Key CAquariumView::StillKey() const
{
    CStaticLayer::Key key;
    key.Add(m_stillGeneration);
    key.Add(m_zoom); // the camera; the layer adds the viewport
    // The floor's relief and picture; the pebbles follow the style too.
    key.Add(g_settings.m_background);
    key.Add(m_fogInGL);
    return key;
}

void CAquariumView::RenderScene(bool full)
{
    if (full) {
        // Whether the floor and plants show changes what the next frame's
        // floor is drawn after.
        const bool stillRuns = g_settings.m_showTerrain && !g_ownBackgroundActive;
        if (stillRuns != m_stillRunsShown) {
            m_stillRunsShown = stillRuns;
            InvalidateStillImages();
        }
        glPushMatrix();
        glColor3f(1.0f, 1.0f, 1.0f);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        glAlphaFunc(GL_GREATER, 0.0f);
        glEnable(GL_ALPHA_TEST);
        glActiveTexture(GL_TEXTURE1);
        glEnable(GL_TEXTURE_2D);
        glPushMatrix();
        const int background = g_settings.m_background;
        if (g_settings.m_showTerrain && background >= 0 && background <= 3)
            glBindTexture(GL_TEXTURE_2D, m_backgroundTextures[background]);
        if (stillRuns) {
            CStaticLayer::Key key = StillKey();
            key.Add(m_tankYBottom);
            m_floorLayer.Show(key, [&] {
                glPushMatrix();
                glTranslatef(0.0f, m_tankYBottom, -50.0f);
                m_floor.SetStyle(background);
                m_floor.Draw();
                glPopMatrix();
            });
            DrawPlants();
            // The plants go to the rasteriser threads now, so that they fill
            // them while this thread moves and draws the fish.
            glFlush();
        }
        glPopMatrix();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_BLEND);
        glPopMatrix();
    }
    DrawBackdrop();
    DrawFishAndEffects(full);
}

void CAquariumView::ApplyTint()
{
    m_tintSet = ApplyPlantTint(g_settings, &m_tint);
}

void CAquariumView::DrawBackdrop()
{
    DrawBackdropQuads(g_settings, Bounds());
}

void CAquariumView::DrawPlants()
{
    // A plant switched on or off changes what the still runs are drawn
    // after, and what the floor is lit by in the next frame.
    for (bool& changed : g_settings.m_plantChanged) {
        if (changed) {
            changed = false;
            InvalidateStillImages();
        }
    }
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    SetTexGens(false);
    SetFogDensity();

    ApplyTint();

    const float yb = m_tankYBottom;
    const float zb = m_tankZBack;
    // One row of the plant table: bind its texture (also while it is off),
    // then, while it is on, its transform and its draw inside two pushes.
    auto instances = [&](int kind, auto&& transformAndDraw) {
        const float oX = g_plantOffsets[kind].m_x;
        const float oY = g_plantOffsets[kind].m_y;
        for (int i = 0; i < g_settings.m_plantCount[kind]; ++i) {
            glPushMatrix();
            glPushMatrix();
            transformAndDraw(oX, oY);
            glPopMatrix();
            glPopMatrix();
        }
    };
    auto plant = [&](int kind, GLuint texture, bool bind, auto&& transformAndDraw) {
        if (bind)
            glBindTexture(GL_TEXTURE_2D, texture);
        instances(kind, transformAndDraw);
    };
    // The key of a still run of plants: what every run shares, the colour
    // the plants are drawn in, and what places each row's instances.
    auto plantsKey = [&] {
        CStaticLayer::Key key = StillKey();
        key.Add(m_tintSet ? 1 : 0);
        if (m_tintSet) {
            key.Add(m_tint.r);
            key.Add(m_tint.g);
            key.Add(m_tint.b);
        }
        return key;
    };
    auto placement = [&](CStaticLayer::Key& key, int kind, const float* position) {
        key.Add(g_settings.m_plantCount[kind]);
        key.Add(g_plantOffsets[kind].m_x);
        key.Add(g_plantOffsets[kind].m_y);
        if (position)
            key.Add(position, 3);
    };
    const GLuint* cao = m_plantTextures;

    plant(0, cao[0], true, [&](float oX, float oY) {
        const float* p = m_ringPlantPos[0];
        glTranslatef(p[0] + 10 + oX, yb + 1 + p[1] - 1 + oY, zb + p[2] - 3 + 20);
        m_ringPlants[0].Draw(0);
    });
    plant(1, cao[4], true, [&](float oX, float oY) {
        const float* p = m_longLeafPlantPos;
        glTranslatef(p[0] + 17 + oX, yb + 6 + p[1] - 1 + oY, zb + p[2] - 5.5f + 20);
        m_longLeafPlant.Draw();
    });
    plant(2, cao[5], true, [&](float oX, float oY) {
        const float* p = m_frondPlantPos;
        glTranslatef(p[0] + 20 + oX, yb - 2 + p[1] - 1 + oY, zb + p[2] - 3 + 20);
        glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        m_frondPlant.Draw();
    });
    plant(3, cao[16], true, [&](float oX, float oY) {
        const float* p = m_rosettePlantPos;
        glTranslatef(p[0] + 27 + oX, yb + 6 + p[1] - 2 + oY, zb + p[2] - 11);
        m_rosettePlant.Draw(1);
    });
    plant(4, cao[4], true, [&](float oX, float oY) {
        const float* p = m_swayPlantPos;
        glTranslatef(p[0] + 40.42f + 1 + oX, yb + 6 + p[1] - 8 + oY, zb + p[2] - 4.3f - 7);
        m_swayPlant.Draw(1);
    });
    plant(5, cao[8], true, [&](float oX, float oY) {
        const float* p = m_redStemPlantPos;
        glTranslatef(p[0] + 47 + oX, yb + 6 + p[1] + oY, zb + p[2]);
        m_redStemPlant.Draw(1);
    });
    plant(6, cao[16], true, [&](float oX, float oY) {
        const float* p = m_rosettePlantPos;
        glTranslatef(p[0] + 27 + oX, yb + 6 + p[1] - 2 + oY, zb + p[2] - 11);
        m_rosettePlant.Draw(0);
    });
    const int groupKinds[3] = {7, 8, 10};
    for (int variant = 0; variant < 3; ++variant) {
        plant(groupKinds[variant], 0, false, [&](float oX, float oY) {
            glScalef(1.2f, 1.5f, 1.0f);
            glTranslatef(-5.8f + oX, -5.1f + oY, -85.0f);
            m_backgroundPlants.Draw(variant, cao[12], cao[15], cao[17]);
        });
        if (variant == 2) {
            plant(11, cao[0], true, [&](float oX, float oY) {
                const float* p = m_leafBedPlantPos;
                glTranslatef(p[0] + 20 + oX, yb - 2 + p[1] + oY, zb + p[2] - 5);
                m_leafBedPlant.Draw();
            });
        }
        if (variant == 1) {
            CStaticLayer::Key key = plantsKey();
            key.Add(yb);
            key.Add(zb);
            placement(key, 9, m_decorationClusterPos);
            m_decorationLayer.Show(key, [&] {
                plant(9, cao[9], true, [&](float oX, float oY) {
                    const float* p = m_decorationClusterPos;
                    glTranslatef(p[0] + 5 + oX, yb - 2 + p[1] + oY, zb + p[2]);
                    m_decorationCluster.DrawClusterList();
                });
            });
        }
    }
    CStaticLayer::Key twigKey = plantsKey();
    twigKey.Add(yb);
    twigKey.Add(zb);
    placement(twigKey, 12, m_twigClusterPos);
    m_twigLayer.Show(twigKey, [&] {
        plant(12, m_fishTextures[9], true, [&](float oX, float oY) {
            const float* p = m_twigClusterPos;
            glTranslatef(p[0] - 23 + 12.2f + oX, yb - 2 + p[1] + oY, zb + p[2] + 18 - 21);
            m_twigCluster.DrawClusterList();
        });
    });
    plant(13, cao[13], true, [&](float oX, float oY) {
        const float* p = m_anemonePlantPos;
        glTranslatef(p[0] + 60.2f + oX, yb - 2 + p[1] + 5 + oY, zb + p[2] + 18 + 10);
        m_anemonePlant.Draw();
    });
    CStaticLayer::Key frozenKey = plantsKey();
    placement(frozenKey, 14, nullptr);
    placement(frozenKey, 15, nullptr);
    placement(frozenKey, 16, nullptr);
    m_frozenLayer.Show(frozenKey, [&] {
        plant(14, cao[0], true, [&](float oX, float oY) {
            glTranslatef(24 + oX, 1 + oY, -8.0f);
            glCallList(m_decorationLists[0]);
        });
        plant(15, cao[3], true, [&](float oX, float oY) {
            glTranslatef(oX, oY, 0.0f);
            glCallList(m_decorationLists[1]);
        });
        // Untextured: texture 0 is bound inside the loop, before the transform.
        plant(16, 0, false, [&](float oX, float oY) {
            glBindTexture(GL_TEXTURE_2D, 0);
            glTranslatef(17.7f + oX, -20 + oY, -81.0f);
            glRotatef(-97.0f, 0.0f, 1.0f, 0.0f);
            glRotatef(-165.0f, 0.0f, 0.0f, 1.0f);
            m_pebbleRow.Draw(g_settings.m_background);
        });
    });

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    SetTexGens(true);
    glEnable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, g_shadowTexture);
    glPopMatrix();
}

void CAquariumView::DrawFishAndEffects(bool full)
{
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    SetTexGens(false);
    SetFogDensity();

    for (int species = 0; species < 25; ++species) {
        if (g_settings.m_fishChanged[species]) {
            g_settings.m_fishChanged[species] = false;
            SetFishCount(species, g_settings.m_fishCount[species]);
            // The last fish drawn leaves the normal the floor is lit by.
            InvalidateStillImages();
        }
    }
    for (int species = 0; species < 25; ++species) {
        glBindTexture(GL_TEXTURE_2D, m_fishTextures[species]);
        // Bounded by what the array holds, which is the count it was given.
        WithSpeciesArray(species, [&](auto& fish) {
            for (size_t i = 0; i < fish.size(); ++i) {
                glPushMatrix();
                glTranslatef(fish[i].m_position[0], fish[i].m_position[1], fish[i].m_position[2]);
                DrawOneFish(fish[i], 0);
                glPopMatrix();
                SeekFood(species, static_cast<int>(i));
                EatPellets(species, static_cast<int>(i));
            }
        });
    }

    glPushMatrix();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glTranslatef(m_bubbleOrigin[0] + 5.5f, m_bubbleOrigin[1] - 45.0f, m_bubbleOrigin[2] - 85.0f);
    m_bubbles.Draw(kBubbleParticles - g_settings.m_bubbleAmount, false, g_settings.m_bubbleSpeed);
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();

    glDisable(GL_LIGHTING);
    for (CFoodDrop& drop : m_foodDrops) {
        if (drop.IsActive()) {
            glPushMatrix();
            drop.Draw();
            glPopMatrix();
        }
    }
    // The shadow pass runs under the light's camera: a pending feed click is
    // resolved only by a frame's own pass.
    DrawToolMarks(full);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    SetTexGens(true);
    glEnable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, g_shadowTexture);
    glPopMatrix();
}

void CAquariumView::DrawToolMarks(bool full)
{
    if (m_currentTool != ID_FEED_FISH)
        return;
    // The strips are drawn with zero alpha so that the alpha test drops them;
    // that relies on the last fish texture having no alpha of its own, so the
    // colour writes are masked as well: they are pick targets, never pictures.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawFeedToolMarks(m_pickMarkersX, m_pickMarkersY, Bounds(), m_mouseX, m_mouseY, m_feedClick,
                      m_foodDrops, 10, full);
    // Back as the pass had them, known without reading them back: the
    // frame's own pass writes colour, the shadow pass only depth.
    const GLboolean colour = full ? GL_TRUE : GL_FALSE;
    glColorMask(colour, colour, colour, colour);
}
