#include <HexmoLink/ShareWidthHexmoStd.h>
