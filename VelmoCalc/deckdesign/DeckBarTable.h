#pragma once
// The deck's bar sizes live with the calculation data, which derives the
// support bars' areas from them.
#include "VelmoData/bridge/DeckBarTable.h"
