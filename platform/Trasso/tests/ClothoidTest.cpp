// Clothoid coordinates against an independent numerical integration, and
// the transition values against the classical series.

#include <Trasso/Clothoid.h>
#include <Trasso/ClothoidMath.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// x(s) = integral of cos(u^2 / 2A^2), y(s) = integral of sin(...), by
// composite Simpson in long double.
void Integrate(double s, double A, double& x, double& y)
{
	const int n = 200000;
	const long double h = static_cast<long double>(s) / n;
	long double sx = 0.0L, sy = 0.0L;
	for (int i = 0; i <= n; ++i)
	{
		const long double u = h * i;
		const long double th = u * u / (2.0L * A * A);
		const long double w = (i == 0 || i == n) ? 1.0L : ((i % 2) ? 4.0L : 2.0L);
		sx += w * cosl(th);
		sy += w * sinl(th);
	}
	x = static_cast<double>(sx * h / 3.0L);
	y = static_cast<double>(sy * h / 3.0L);
}

TEST(ClothoidMath, LocalCoordinatesMatchIntegration)
{
	// (length, parameter) up to a turn of 2.7 rad, far beyond road use.
	const double cases[][2] = {
		{10000.0, 50000.0}, {150000.0, 300000.0}, {300000.0, 200000.0}, {500000.0, 300000.0}, {700000.0, 300000.0},
	};
	for (const auto& c : cases)
	{
		double x = 0.0, y = 0.0, xi = 0.0, yi = 0.0;
		Trasso::ClothoidLocalXy(c[0], c[1], x, y);
		Integrate(c[0], c[1], xi, yi);
		EXPECT_NEAR(x, xi, 1.0e-6) << "s=" << c[0] << " A=" << c[1];
		EXPECT_NEAR(y, yi, 1.0e-6) << "s=" << c[0] << " A=" << c[1];
	}
}

TEST(ClothoidMath, ZeroParameterIsStraight)
{
	double x = 0.0, y = 0.0;
	Trasso::ClothoidLocalXy(1234.5, 0.0, x, y);
	EXPECT_EQ(x, 1234.5);
	EXPECT_EQ(y, 0.0);
}

TEST(ClothoidMath, TransitionValuesMatchClassicalSeries)
{
	// R = 600 m, A = 300 m: L = 150 m, tau = 0.125 rad.
	const double R = 600000.0, A = 300000.0;
	const Trasso::ClothoidTransition t = Trasso::ClothoidTransitionOnCircle(A, R);
	const double L = 150000.0, tau = 0.125;
	const double X = L * (1.0 - std::pow(tau, 2) / 10.0 + std::pow(tau, 4) / 216.0 - std::pow(tau, 6) / 9360.0 +
	                      std::pow(tau, 8) / 685440.0);
	const double Y = L * (tau / 3.0 - std::pow(tau, 3) / 42.0 + std::pow(tau, 5) / 1320.0 - std::pow(tau, 7) / 75600.0);
	EXPECT_DOUBLE_EQ(t.dL, L);
	EXPECT_DOUBLE_EQ(t.dTau, tau);
	EXPECT_NEAR(t.dX, X, 1.0e-5);
	EXPECT_NEAR(t.dY, Y, 1.0e-5);
	EXPECT_NEAR(t.dShift, Y - R * (1.0 - std::cos(tau)), 1.0e-5);
	EXPECT_NEAR(t.dXm, X - R * std::sin(tau), 1.0e-5);
}

TEST(Clothoid, ComplexKindNeedsSecondParameterRadiusAndLeadingValue)
{
	CClothoid c;
	EXPECT_FALSE(c.IsTypeComplexLine_Clothoid());
	c.m_dA2 = 100.0;
	c.m_dR = 200.0;
	EXPECT_FALSE(c.IsTypeComplexLine_Clothoid());
	c.m_dQ = 1.0;
	EXPECT_TRUE(c.IsTypeComplexLine_Clothoid());
	c.m_dR = 0.0;
	EXPECT_FALSE(c.IsTypeComplexLine_Clothoid());
	const CClothoid copy(c);
	EXPECT_EQ(copy.m_dQ, 1.0);
	EXPECT_EQ(copy.m_dA2, 100.0);
}

TEST(Clothoid, PointTurnsFromStartDirection)
{
	CClothoid c;
	c.m_dA1 = 300000.0;
	c.SetXyStt_Clothoid(CDPoint(10.0, 20.0));
	c.SetAngFir_Clothoid(CDPoint(0.0, 1.0));  // heading north
	double u = 0.0, v = 0.0;
	Trasso::ClothoidLocalXy(100000.0, 300000.0, u, v);
	CDPoint p = c.GetXy_Clothoid(100000.0);
	EXPECT_NEAR(p.x, 10.0 - v, 1.0e-9);  // a left turn from north goes west
	EXPECT_NEAR(p.y, 20.0 + u, 1.0e-9);
	c.SetZzAngFir_Clothoid(-1.0);
	p = c.GetXy_Clothoid(100000.0);
	EXPECT_NEAR(p.x, 10.0 + v, 1.0e-9);
}

}  // namespace
