#include <Sharvo/SharvoStd.h>
