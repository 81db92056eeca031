#pragma once
// A harness that draws one registered model alone in the tank, with the
// program's projection, camera and light state, for a number of frames, and
// saves the last frame as a PNG:  tidelume_viewer NAME OUT.png [FRAMES]
// `tidelume_viewer --list` prints the registered names.
#include <GL/glew.h>

#include <functional>
#include <string>

struct ViewerTextures {
    GLuint fish[25] = {};
    GLuint plants[18] = {};
    GLuint backgrounds[4] = {};
};

// Called once per frame with the modelview at the camera; draws the model
// where it wants it in the tank (x -75..75, y -22..30, z -50..0 in front of
// the eye at z -5 looking toward -z).
using ViewerFrame = std::function<void(const ViewerTextures&)>;
// Builds the model (the GL context is current) and returns its frame routine.
using ViewerFactory = std::function<ViewerFrame(const ViewerTextures&)>;

bool RegisterViewerModel(const std::string& name, ViewerFactory factory);

#define TIDELUME_VIEWER_CONCAT2(a, b) a##b
#define TIDELUME_VIEWER_CONCAT(a, b) TIDELUME_VIEWER_CONCAT2(a, b)
#define TIDELUME_VIEWER_MODEL(name, ...)                                                       \
    static const bool TIDELUME_VIEWER_CONCAT(s_viewerModel, __LINE__) =                       \
        RegisterViewerModel(name, __VA_ARGS__)
