// The one place the PNG writer's implementation is compiled for this tool.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
