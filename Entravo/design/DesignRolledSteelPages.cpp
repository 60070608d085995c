#include "Entravo/design/DesignRolledSteelPages.h"

#include "VelmoData/steeltable/SteelMaterialData.h"

namespace RolledSteelPageRows
{
using M = CSteelMaterialData;

// A heading row over both columns of the property grid.
RolledPropertyRow Heading(const char* pszText) { return {pszText, nullptr, nullptr, nullptr, nullptr}; }

// The property rows of a group: every group shows the moments of inertia,
// the radii of gyration and the section moduli; channels, CT and angles
// also their centroid, angles their principal values, unequal-leg angles
// the tangent of the principal axis.
struct PropertyGroups
{
	bool bCentroid;
	bool bPrincipal;
	bool bTanAlpha;
};

std::vector<RolledPropertyRow> Properties(const PropertyGroups& groups)
{
	std::vector<RolledPropertyRow> v;
	if (groups.bCentroid)
	{
		v.push_back(Heading(" · 도심위치 ( cm )"));
		v.push_back({nullptr, "   Cx       = %.3f", &M::m_dCx, "   Cy       = %.3f", &M::m_dCy});
	}
	v.push_back(Heading(" · 2차 모멘트 ( cm⁴)"));
	v.push_back({nullptr, "   Jx       = %.3f", &M::m_dIx, "   Jy       = %.3f", &M::m_dIy});
	if (groups.bPrincipal)
		v.push_back({nullptr, "   최대 Jx = %.3f", &M::m_dIu, "   최대 Jy = %.3f", &M::m_dIv});
	v.push_back(Heading(" · 회전반경 ( cm )"));
	v.push_back({nullptr, "   lx       = %.3f", &M::m_dRx, "   ly       = %.3f", &M::m_dRy});
	if (groups.bPrincipal)
		v.push_back({nullptr, "   최대 lx = %.3f", &M::m_dRu, "   최대 ly = %.3f", &M::m_dRv});
	if (groups.bTanAlpha)
	{
		v.push_back(Heading(" · Tan α"));
		v.push_back({nullptr, "   α      = %.3f", &M::m_dTanAlpha, nullptr, nullptr});
	}
	v.push_back(Heading(" · 단면계수 ( cm³)"));
	v.push_back({nullptr, "   Zx      = %.3f", &M::m_dZx, "   Zy      = %.3f", &M::m_dZy});
	return v;
}

// The dimension columns of a group, in the catalogue's mm.
struct DimensionColumns
{
	int nCount;
	const char* pszLabels[6];
	double M::*pValues[6];
};

const DimensionColumns kAngleDims = {
    5, {"H", "B", "T", "R1", "R2", ""}, {&M::m_dH, &M::m_dB, &M::m_dT1, &M::m_dR1, &M::m_dR2, nullptr}};
const DimensionColumns kTaperedDims = {
    6, {"H", "B", "T1", "T2", "R1", "R2"}, {&M::m_dH, &M::m_dB, &M::m_dT1, &M::m_dT2, &M::m_dR1, &M::m_dR2}};
const DimensionColumns kParallelDims = {
    5, {"H", "B", "T1", "T2", "R", ""}, {&M::m_dH, &M::m_dB, &M::m_dT1, &M::m_dT2, &M::m_dR1, nullptr}};

// Width of the property grid's columns; the unequal-leg angles' is narrower.
constexpr int kPropColWidth = 145;
constexpr int kUnequalLPropColWidth = 137;

RolledPageShape Shape(long nType, UINT nIDD, UINT nGridID, UINT nPropID, UINT nViewID, const DimensionColumns& dims,
                      const char* pszAreaLabel, int nPropColWidth, const PropertyGroups& groups)
{
	RolledPageShape s{nType, nIDD, nGridID, nPropID, nViewID, dims.nCount, {}, {}, pszAreaLabel, nPropColWidth,
	                  Properties(groups)};
	for (int i = 0; i < 6; ++i)
	{
		s.pszDimLabels[i] = dims.pszLabels[i];
		s.pDimValues[i] = dims.pValues[i];
	}
	return s;
}

// The groups' columns and property rows, in the order of the tree group.
struct GroupShape
{
	const DimensionColumns* pDims;
	const char* pszAreaLabel;
	int nPropColWidth;
	PropertyGroups groups;
};
const GroupShape kGroupShapes[6] = {
    {&kAngleDims, "단면적(cm²)", kPropColWidth, {true, true, false}},
    {&kAngleDims, "단면적(cm2)", kUnequalLPropColWidth, {true, true, true}},
    {&kTaperedDims, "단면적(cm2)", kPropColWidth, {true, false, false}},
    {&kParallelDims, "단면적(cm2)", kPropColWidth, {true, false, false}},
    {&kTaperedDims, "단면적(cm2)", kPropColWidth, {false, false, false}},
    {&kParallelDims, "단면적(cm2)", kPropColWidth, {false, false, false}}};
} // namespace RolledSteelPageRows

RolledPageShape RolledSteelPageShape(long nType, UINT nIDD, UINT nGridID, UINT nPropID, UINT nViewID)
{
	const RolledSteelPageRows::GroupShape& g = RolledSteelPageRows::kGroupShapes[nType];
	return RolledSteelPageRows::Shape(nType, nIDD, nGridID, nPropID, nViewID, *g.pDims, g.pszAreaLabel, g.nPropColWidth,
	                                  g.groups);
}
