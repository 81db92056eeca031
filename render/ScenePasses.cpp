// The scene, plant and fish-and-effects passes.
#include "app/AquariumView.h"
#include "app/Settings.h"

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
        if (g_settings.m_showTerrain && !g_ownBackgroundActive)
            DrawPlants();
        glPopMatrix();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_BLEND);
        glPopMatrix();
    }
    DrawFishAndEffects();
}

void CAquariumView::DrawPlants()
{
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (GLenum gen : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
        glDisable(gen);
    glDisable(GL_FOG);
    glFogf(GL_FOG_DENSITY, g_settings.m_fogDensity * 0.0005f);
    glEnable(GL_FOG);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    for (GLenum gen : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
        glEnable(gen);
    glEnable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, g_shadowTexture);
    glPopMatrix();
}

void CAquariumView::DrawFishAndEffects()
{
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    for (GLenum gen : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
        glDisable(gen);
    glDisable(GL_FOG);
    glFogf(GL_FOG_DENSITY, g_settings.m_fogDensity * 0.0005f);
    glEnable(GL_FOG);

    glDisable(GL_LIGHTING);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    for (GLenum gen : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
        glEnable(gen);
    glEnable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, g_shadowTexture);
    glPopMatrix();
}
