/* The reference for a window's cold start and memory: opens a 405 x 720
 * SDL2 window, draws one Chinese text with SDL2_ttf in the font file given
 * as the first argument, presents it once and quits. */

#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s FONT_FILE\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("one text", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  TTF_Font* font = TTF_OpenFont(argv[1], 32);
  if (!font) return 1;
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "\xE5\xA4\xA9\xE6\xB0\x94\xE6\x99\xB4\xE6\x9C\x97", white);
  if (!surface) return 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  const SDL_Rect where = {40, 340, surface->w, surface->h};
  SDL_FreeSurface(surface);
  SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, &where);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
