/* The reference for an idle window's cost: a 405 x 720 SDL2 window that
 * clears and presents 60 times a second and does nothing else. Runs for the
 * seconds given (default 10) or until it is closed or sent SIGTERM. */

#include <SDL.h>
#include <signal.h>
#include <stdlib.h>

static volatile sig_atomic_t stop_asked = 0;

static void OnStop(int signal_number) {
  (void)signal_number;
  stop_asked = 1;
}

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? atof(argv[1]) : 10.0;
  signal(SIGTERM, OnStop);
  signal(SIGINT, OnStop);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 frame_ticks = frequency / 60;
  const Uint64 begin = SDL_GetPerformanceCounter();
  Uint64 next_frame = begin;
  int running = 1;
  while (running && !stop_asked) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = 0;
    }
    SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    /* Virtual displays' vsync does not wait: pace to 60 frames a second. */
    next_frame += frame_ticks;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next_frame > now) {
      SDL_Delay((Uint32)((next_frame - now) * 1000 / frequency));
    } else {
      next_frame = now;
    }
    if ((double)(now - begin) / (double)frequency >= seconds) running = 0;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
