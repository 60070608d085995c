// Getters of the concrete design types.
#include <QzGhostConc/CirColumn.h>
#include <QzGhostConc/Column.h>
#include <QzGhostConc/RectBeam.h>
#include <QzGhostConc/RectColumn.h>
#include <QzGhostConc/Wall.h>

namespace
{
// kgf-cm to tonf-m, kgf to tonf.
const double kMomentToTonfM = 0.00001;
const double kForceToTonf = 0.001;
} // namespace

double CColumn::GetValue_eb() const
{
	return m_dMb / m_dPb;
}

double CCirColumn::GetValue_eb() const
{
	return m_dMb / m_dPb;
}
double CCirColumn::GetValueMb() const
{
	return m_dMb * kMomentToTonfM;
}
double CCirColumn::GetValuePb() const
{
	return m_dPb * kForceToTonf;
}

double CRectColumn::GetValue_eb() const
{
	return m_dMb / m_dPb;
}
double CRectColumn::GetValueMb() const
{
	return m_dMb * kMomentToTonfM;
}
double CRectColumn::GetValuePb() const
{
	return m_dPb * kForceToTonf;
}
double CRectColumn::GetAreaRebarUsed() const
{
	return 2.0 * (m_dAs1 + m_dAs2);
}

double CWall::GetValue_eb() const
{
	return m_dMb / m_dPb;
}
double CWall::GetValuePiVn() const
{
	return m_dVn * m_dPi;
}
double CWall::GetValuePiVc() const
{
	return m_dVc * m_dPi;
}

double CRectBeam::GetWa() const
{
	return (m_pOption != nullptr && m_pOption->m_bSecondValue) ? m_dWa[1] : m_dWa[0];
}
double CRectBeam::GetW() const
{
	return (m_pOption != nullptr && m_pOption->m_bSecondValue) ? m_dW[1] : m_dW[0];
}
