#include "platform/app/application.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <thread>

#include "platform/animation/animation.h"
#include "platform/app/window.h"
#include "platform/app/window_input.h"
#include "platform/audio/audio_device.h"
#include "platform/base/clock.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/data/asset.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input.h"
#include "platform/paint/painters.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/frame_buffer.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace {

void UpdateTweens(Tweens::UpdateType type) { Tweens::Update(type, Clock::Delta(), Clock::UnscaledDelta()); }

}  // namespace

Application::Application(const ApplicationOptions& options) {
#ifdef __GLIBC__
  // Left to itself, the allocator soon keeps whole pictures after they have been freed, and smaller things fill the
  // holes that they leave, so its heap stays as large as it ever was. A picture of 512 x 512 or more, and the graphics
  // driver's copy of it, have pages of their own, given back when freed: few such are made in a frame.
  constexpr int kLargePicture = 1 << 20;
  constexpr int kKeptAtTheTop = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargePicture);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
  mallopt(M_ARENA_MAX, 1);  // What the loading threads leave in heaps of their own is never given back.
#endif
  Screen::FitInto(options.size);
  if (options.display != Display::None) {
    window_ = std::make_unique<Window>(options.title, options.size, options.display == Display::OffScreen);
  }
  if (options.display == Display::Window) {
    audio_ = std::make_unique<AudioDevice>();
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // Only for its rumble, so the game goes on without.
  }
}

Application::~Application() {
  isQuitting_ = true;
  RunGuarded(nullptr, [] { Quitting.Emit(); });
  Lifecycle::DestroyEverything();
  Tweens::KillAll();
  Assets::ReleaseUnused();
}

void Application::Run() {
  using Time = std::chrono::steady_clock;
  Time::time_point last = Time::now();
  Time::time_point due = last;
  while (!closed_) {
    const Time::time_point now = Time::now();
    Step(std::chrono::duration<float>(now - std::exchange(last, now)).count(), Drawing::Draw);
    // Counted from when the frame was due, so that oversleeping does not add up; a late frame is not made up for.
    due = std::max(due + Time::duration(std::chrono::seconds(1)) / std::max(1, Clock::targetFrameRate), Time::now());
    std::this_thread::sleep_until(due);
  }
}

void Application::Step(float seconds, Drawing drawing) {
  Clock::Advance(seconds);
  if (window_) HandleEvents();
  Input::BeginFrame();
  UiPointer::Dispatch();
  while (Clock::NextFixedStep()) {
    Lifecycle::FixedUpdate();
    Tweens::Update(Tweens::UpdateType::Fixed, Clock::fixedStep, Clock::fixedStep);
    Physics::Step(Clock::fixedStep);
  }
  Lifecycle::Update();
  UpdateTweens(Tweens::UpdateType::Normal);
  Routines::ResumeDue();
  UpdateAnimations();
  Lifecycle::LateUpdate();
  UpdateTweens(Tweens::UpdateType::Late);
  CameraBrain::UpdateAll();
  Canvas::LayOutAll();
  Haptics::Update();
  HitNearby::PaintAll();
  if (drawing == Drawing::Draw) Draw();
  Routines::ResumeAtEndOfFrame();
  Lifecycle::EndFrame();
}

void Application::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_CONTROLLERDEVICEADDED) Haptics::ConnectController(event.cdevice.which);
    if (event.type == SDL_WINDOWEVENT) window_->FitScreen();
    FeedWindowEvent(event);
  }
}

void Application::Draw() {
  if (!window_) throw std::logic_error("There is no display to draw on");
  DrawInto(window_->Frame());
  window_->Present();
}

Bitmap Application::Screenshot() {
  const FrameBuffer frame(Screen::Size(), true);
  DrawInto(frame);
  Bitmap picture = frame.Read();
  // The display ignores the alpha that blending leaves behind, and so must the picture.
  for (Pixel& pixel : std::span(picture.Data(), picture.Width() * picture.Height())) pixel.a = UINT8_MAX;
  return picture;
}

void Application::DrawInto(const FrameBuffer& frame) {
  Camera::DrawAll(frame);
  Canvas::DrawOnScreen();
}
