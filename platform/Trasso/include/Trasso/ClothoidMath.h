#pragma once
// Plane geometry of the clothoid (Euler spiral) used by the transition
// curves.  A clothoid of parameter A has curvature s / A^2 at the length s
// from its origin, where the curvature is 0; its tangent there has turned by
// s^2 / (2 A^2).  Lengths in mm.

namespace Trasso {

// Coordinates (x along the start tangent, y towards the side the curve
// turns to) of the point at length s from the origin of a clothoid of
// parameter A.  Summed from the Fresnel series until the terms no longer
// change the result; the error stays far below 1e-6 mm for turning angles up
// to pi (longer spirals are refused by the alignment).  A = 0 is a straight.
void ClothoidLocalXy(double s, double A, double& x, double& y);

// Tangent angle (radians) of the clothoid at length s.
inline double ClothoidTangentAngle(double s, double A)
{
	return A == 0.0 ? 0.0 : s * s / (2.0 * A * A);
}

// Layout values of a transition of parameter A ending on a circle of radius R
// (length L = A^2 / R):
//   dL    transition length
//   dTau  tangent angle at its end, L / (2 R)
//   dX,dY end point in the clothoid's own axes
//   dShift shift of the circle from the tangent, Y - R (1 - cos tau)
//   dXm   abscissa of the circle centre, X - R sin tau
struct ClothoidTransition
{
	double dL = 0.0;
	double dTau = 0.0;
	double dX = 0.0;
	double dY = 0.0;
	double dShift = 0.0;
	double dXm = 0.0;
};
ClothoidTransition ClothoidTransitionOnCircle(double A, double R);

}  // namespace Trasso
