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

void SetFogDensity()
{
    glDisable(GL_FOG);
    glFogf(GL_FOG_DENSITY, g_settings.m_fogDensity * 0.0005f);
    glEnable(GL_FOG);
}

} // namespace

void CAquariumView::RenderScene(bool full)
{
    if (full) {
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
        if (g_settings.m_showTerrain && !g_ownBackgroundActive) {
            glPushMatrix();
            glTranslatef(0.0f, m_tankYBottom, -50.0f);
            m_floor.SetStyle(background);
            m_floor.Draw();
            glPopMatrix();
            DrawPlants();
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
    ApplyPlantTint(g_settings);
}

void CAquariumView::DrawBackdrop()
{
    DrawBackdropQuads(g_settings, Bounds());
}

void CAquariumView::DrawPlants()
{
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    SetTexGens(false);
    SetFogDensity();

    ApplyTint();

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

    for (int species = 0; species < 25; ++species)
        glBindTexture(GL_TEXTURE_2D, m_fishTextures[species]);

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

void CAquariumView::DrawToolMarks(bool resolveClick)
{
    if (m_currentTool != ID_FEED_FISH)
        return;
    // The strips are drawn with zero alpha so that the alpha test drops them;
    // that relies on the last fish texture having no alpha of its own, so the
    // colour writes are masked as well: they are pick targets, never pictures.
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawFeedToolMarks(m_pickMarkersX, m_pickMarkersY, Bounds(), m_mouseX, m_mouseY, m_feedClick,
                      m_foodDrops, 10, resolveClick);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
}
