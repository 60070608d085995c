#include <Trasso/Clothoid.h>

#include <Trasso/ClothoidMath.h>

CClothoid::CClothoid() = default;
CClothoid::CClothoid(const CClothoid& src) = default;
CClothoid& CClothoid::operator=(const CClothoid& src) = default;
CClothoid::~CClothoid() = default;

CDPoint CClothoid::GetXy_Clothoid(double dLen) const
{
	const double A = IsTypeComplexLine_Clothoid() ? m_dA2 : m_dA1;
	double u = 0.0, y = 0.0;
	Trasso::ClothoidLocalXy(dLen, A, u, y);
	// The record's own axes turn to the side of its turning sense.
	const double v = m_dZzAngFir < 0.0 ? -y : y;
	const double c = m_vAngFir.x;
	const double s = m_vAngFir.y;
	return CDPoint(m_xyStt.x + u * c - v * s, m_xyStt.y + v * c + u * s);
}
