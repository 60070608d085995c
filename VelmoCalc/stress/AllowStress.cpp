#include "VelmoCalc/stress/AllowStress.h"

#include <cmath>

namespace AllowStressTable
{
struct Row
{
	const char* szGrade;
	double d[3];
};
// The largest web depth-to-thickness ratio without, with one and with two
// rows of horizontal stiffeners, in the grade order of every table.
const Row kWebRatio[14] = {
    {"SS400", {152, 256, 310}},      {"SM400", {152, 256, 310}},      {"SMA400", {152, 256, 310}},
    {"SM490", {130, 220, 310}},      {"SM490C-TMC", {130, 220, 310}}, {"SM490Y", {123, 209, 294}},
    {"SM520", {123, 209, 294}},      {"SMA490", {123, 209, 294}},     {"SM520C-TMC", {123, 209, 294}},
    {"SM570", {110, 188, 262}},      {"SMA570", {110, 188, 262}},     {"SM570-TMC", {110, 188, 262}},
    {"HSB500", {120, 205, 286}},     {"HSB600", {110, 188, 262}},
};
}

CAllowStress::CAllowStress(long nTypeAllow, long nMaterialPos) : m_nTypeAllow(nTypeAllow), m_nMaterialPos(nMaterialPos)
{
	InitData();
}

void CAllowStress::InsertItem(long nIdx, const CString& sGrade, double dAllow, double d1, double d2, double d3,
                              double d4, double d5)
{
	if (nIdx < 0 || nIdx > 2)
		return;
	_ALLOWSTRESS r;
	r.m_strMaterial = sGrade;
	r.m_dAllow = dAllow;
	r.m_dCoef1 = d1;
	r.m_dCoef2 = d2;
	r.m_dCoef3 = d3;
	r.m_dCoef4 = d4;
	r.m_dCoef5 = d5;
	m_vAllowStress[nIdx].push_back(r);
}

void CAllowStress::InitData()
{
	if (m_nTypeAllow != 11)
		return;
	// The first twelve grades range by range, then each HSB grade in all
	// three ranges: every range lists the grades in the same order.
	for (int i = 0; i < 12; ++i)
		for (long k = 0; k < 3; ++k)
			InsertItem(k, AllowStressTable::kWebRatio[i].szGrade, AllowStressTable::kWebRatio[i].d[k]);
	for (int i = 12; i < 14; ++i)
		for (long k = 0; k < 3; ++k)
			InsertItem(k, AllowStressTable::kWebRatio[i].szGrade, AllowStressTable::kWebRatio[i].d[k]);
	m_nSteelSize = 14;
	m_nThickSize = 3;
}

long CAllowStress::GetIdxByThick(double dThick) const
{
	if (m_nTypeAllow == 11)
	{
		if (dThick > 2)
			return 2;
		const double d = std::trunc(dThick);
		return d >= 1 ? (long)d : 0;
	}
	if (dThick <= 40)
		return 0;
	if (dThick > 40 && dThick <= 75)
		return 1;
	if (dThick > 75 && dThick <= 100)
		return 2;
	return 0;
}

double CAllowStress::GetAllowStress(const CString& sGrade, double dThick) const
{
	for (const _ALLOWSTRESS& r : m_vAllowStress[GetIdxByThick(dThick)])
		if (r.m_strMaterial == sGrade)
			return r.m_dAllow;
	return 0.0;
}

long CAllowStress::GetMaterialIndex(const CString& sGrade) const
{
	for (size_t i = 0; i < m_vAllowStress[0].size(); ++i)
		if (m_vAllowStress[0][i].m_strMaterial == sGrade)
			return (long)i;
	return 0;
}
