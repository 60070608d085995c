#pragma once
// The geometry value types and owning arrays in one include.

#include "common/geometry/DPoint.h"
#include "common/geometry/Vector.h"
#include "common/geometry/DRect.h"
#include "common/geometry/Cube.h"
#include "common/geometry/OwnedValueArray.h"
#include "common/geometry/DPointArray.h"
#include "common/geometry/DoubleArray.h"
#include "common/geometry/IntArray.h"
#include "common/geometry/LongArray.h"
#include "common/geometry/SafetyTypedPtrArray.h"
#include "common/geometry/VectorArray.h"
