// A reference shape for the viewer itself: a lit, textured quad strip ring.
#include "render/GLSink.h"
#include "render/ModelKit.h"
#include "tools/viewer/ModelViewer.h"

#include <cmath>

// The macro registers "kit-ring" during static initialization; the factory builds nothing ahead of
// time, so all geometry is emitted each frame.
TIDELUME_VIEWER_MODEL("kit-ring", [](const ViewerTextures&) -> ViewerFrame {
    // The mutable lambda keeps angle between frames, growing by 2 degrees per frame; frame 45
    // shows the ring turned by 90 degrees.
    return [angle = 0.0f](const ViewerTextures& t) mutable {
        angle += 2.0f;
        gls::BindTexture2D(t.backgrounds[0]);
        gls::PushMatrix();
        gls::Translatef(0.0f, 0.0f, -40.0f);
        gls::Rotatef(angle, 0.3f, 1.0f, 0.0f);
        float m[16];
        RotatePartMatrix(m, 0.0f, 0, 0, 1);
        gls::Begin(GL_QUAD_STRIP);
        // 33 steps, so step 32 repeats step 0 at a full turn and closes the strip. Each step emits
        // the z -2 and z 2 edges with the outward normal (c, s, 0) and u running 0 to 1 around the
        // ring.
        for (int i = 0; i <= 32; ++i) {
            const float a = static_cast<float>(i) / 32.0f * 6.2831853f;
            const float c = std::cos(a), s = std::sin(a);
            EmitPartVertex(m, 8 * c, 8 * s, -2, c, s, 0, i / 32.0f, 0);
            EmitPartVertex(m, 8 * c, 8 * s, 2, c, s, 0, i / 32.0f, 1);
        }
        gls::End();
        gls::PopMatrix();
    };
});
