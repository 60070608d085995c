#pragma once
// The geometry value types of the drawing library and the owning value
// arrays in one include.  The owning list of space points, with its polygon
// operations, belongs to the program's helper library.

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/Vector.h>
#include <DavaroGeo/DRect.h>
#include <DavaroGeo/Cube.h>
#include <DavaroGeo/OwnedValueArray.h>
#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <DavaroGeo/IntArray.h>
#include <DavaroGeo/LongArray.h>
