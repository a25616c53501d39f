/* Loaded with LD_PRELOAD into a window program: counts its SDL_RenderPresent
 * calls and its updates of a window surface (SDL_UpdateWindowSurface and
 * SDL_UpdateWindowSurfaceRects, how a program drawing into the window's own
 * pixels shows them) into the file named by PRESENT_COUNT_FILE (a little-endian 64-bit
 * count), so a watcher can read how many frames the program has shown so
 * far. The file is mapped, so counting costs one store per present. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct SDL_Rect SDL_Rect;
typedef void (*PresentFunction)(SDL_Renderer*);
typedef int (*UpdateFunction)(SDL_Window*);
typedef int (*UpdateRectsFunction)(SDL_Window*, const SDL_Rect*, int);

static volatile uint64_t* MappedCount(void) {
  static volatile uint64_t* count = NULL;
  static int tried = 0;
  if (tried) return count;
  tried = 1;
  const char* file = getenv("PRESENT_COUNT_FILE");
  if (!file) return NULL;
  const int descriptor = open(file, O_RDWR | O_CREAT, 0644);
  if (descriptor < 0) return NULL;
  if (ftruncate(descriptor, sizeof(uint64_t)) == 0) {
    void* mapped = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (mapped != MAP_FAILED) count = (volatile uint64_t*)mapped;
  }
  close(descriptor);
  return count;
}

static void Count(void) {
  volatile uint64_t* count = MappedCount();
  if (count) ++*count;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static PresentFunction real = NULL;
  if (!real) real = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  Count();
}

/* SDL's software renderer calls these inside the library, past this file:
 * only a program's own calls are counted, once each. */
int SDL_UpdateWindowSurface(SDL_Window* window) {
  static UpdateFunction real = NULL;
  if (!real) real = (UpdateFunction)dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const int result = real(window);
  Count();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static UpdateRectsFunction real = NULL;
  if (!real) real = (UpdateRectsFunction)dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  Count();
  return result;
}
