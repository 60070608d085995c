#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
