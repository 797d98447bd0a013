// Draws an interface canvas off screen over the home sky, as the player's screen shows it, and reads it back.
#pragma once

#include "engine/assets/interface_resources.h"
#include "engine/gui/canvas.h"
#include "engine/gui/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_target.h"

namespace plumerin::testing {

inline Bitmap DrawCanvas(Canvas& canvas, InterfaceResources& interface, glm::ivec2 size, const UiInsets& insets = {}) {
    canvas.SetScreen(size, insets);
    const RenderTarget target({size, ColorFormat::Rgb8, 1});
    FrameRenderer renderer;
    target.Bind();
    renderer.Begin(Camera(), size, 1.0f);
    renderer.SetSky(SkyGradient::Home());
    UiDrawList list;
    list.PixelScale = canvas.Screen().Scale;
    canvas.Draw(list);
    interface.Draw(list, renderer.Overlay());
    renderer.End();
    target.Resolve();
    return target.ReadPixels();
}

}  // namespace plumerin::testing
