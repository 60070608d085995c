#include "VelmoOutBM/bm/VelmoOutBMStd.h"
