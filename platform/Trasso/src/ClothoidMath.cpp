#include <Trasso/ClothoidMath.h>

#include <cmath>

namespace Trasso {

void ClothoidLocalXy(double s, double A, double& x, double& y)
{
	if (A == 0.0 || s == 0.0)
	{
		x = s;
		y = 0.0;
		return;
	}
	// With t the tangent angle s^2 / (2 A^2):
	//   x = s * sum_k (-1)^(k/2)     t^k / (k! (2k + 1))   over even k
	//   y = s * sum_k (-1)^((k-1)/2) t^k / (k! (2k + 1))   over odd k
	const double t = s * s / (2.0 * A * A);
	double sumX = 0.0;
	double sumY = 0.0;
	double power = 1.0;  // t^k / k!
	constexpr int kMaxTerms = 80;
	for (int k = 0; k < kMaxTerms; ++k)
	{
		const double term = power / static_cast<double>(2 * k + 1);
		const bool negative = ((k / 2) % 2) != 0;
		if (k % 2 == 0)
			sumX += negative ? -term : term;
		else
			sumY += negative ? -term : term;
		if (k > 2 && term < 1.0e-20 * (std::fabs(sumX) + std::fabs(sumY)))
			break;
		power *= t / static_cast<double>(k + 1);
	}
	x = s * sumX;
	y = s * sumY;
}

ClothoidTransition ClothoidTransitionOnCircle(double A, double R)
{
	ClothoidTransition tr;
	if (A == 0.0 || R == 0.0)
		return tr;
	tr.dL = A * A / R;
	tr.dTau = tr.dL / (2.0 * R);
	ClothoidLocalXy(tr.dL, A, tr.dX, tr.dY);
	tr.dShift = tr.dY - R * (1.0 - std::cos(tr.dTau));
	tr.dXm = tr.dX - R * std::sin(tr.dTau);
	return tr;
}

}  // namespace Trasso
