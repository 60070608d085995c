#include "VelmoDraw/sheets/VelmoDrawStd.h"
