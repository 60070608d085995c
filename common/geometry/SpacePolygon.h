#pragma once
// Free helpers beside the polygon members of CVectorArray.

#include <DavaroGeo/Vector.h>

class CVectorArray;

// Forwards to CVectorArray::GetPolygonAreaAndCentroid; kept for the plate
// piece area, which calls it in this form.
double GetPolygonAreaAndCentroid(const CVectorArray& poly, CVector* centroid, BOOL bSigned);
// Unit normal of A -> B -> C by the right-hand rule (its opposite when
// bAsIs is FALSE).
CVector GetNormalOf3Points(const CVector& A, const CVector& B, const CVector& C, BOOL bAsIs);
