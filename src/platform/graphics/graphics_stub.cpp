#include "platform/graphics/graphics.h"
