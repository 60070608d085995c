#pragma once
// Constants and helpers shared by the dimension engine's sources.

#include <Davaro/Davaro.h>

class CDimDavaroEx;
class CPlateGirderApp;

namespace DimDavaroExCommon
{
constexpr double kDimPi = 3.141592653589793;
constexpr double kDimTwoPi = 6.283185307179586;
constexpr double kDimRadToDeg = 57.29577951308232;
constexpr double kDimHalfPi = 1.5707963267948966;
constexpr double kDimDegToRad = 0.017453292519943295;
// Direction codes of the container.
constexpr long kDimLeft = 0;
constexpr long kDimTop = 1;
constexpr long kDimRight = 2;
constexpr long kDimBottom = 3;
// Side-mark direction that draws no side mark.
constexpr long kDimNoSideMark = 99;
// Strokes of a side mark.
constexpr int kDimSideMarkStrokes = 4;
// Paper distance by which the foot of a shifted extension line moves out.
constexpr double kDimPieceFootOut = 10.0;
// Chord of the parallels drawn along the alignment.
constexpr double kDimCurveStep = 600.0;
// Paper distance of a curved side mark from its point when no height is set.
constexpr double kDimSideMarkDefault = 10.0;
// Drawing length added beyond a far lead-in text of a vertical curved chain.
constexpr double kDimFarTextRun = 100.0;
// Horizontal alignment code that centres a text.
constexpr long kDimAlignCentre = 6;
// Rise of the arc joining a shifted extension line to its point, of the chord.
constexpr double kDimPieceArcRise = 0.1;

// Direction angle of the girder's alignment at the station, 0 <= a < 2 pi;
// 0 without a girder or an alignment.
double GirderAlignmentAngle(const CPlateGirderApp* pGir, double dSta);

// Keeps the text angle and horizontal alignment of a drawing for a scope.
class CDimTextStateKeeper
{
public:
	explicit CDimTextStateKeeper(CDavaro* pDom)
	    : m_pDom(pDom), m_dAngle(pDom->GetTextAngle()), m_nAlign(pDom->GetTextAlignHorz())
	{
	}
	~CDimTextStateKeeper()
	{
		m_pDom->SetTextAngle(m_dAngle);
		m_pDom->SetTextAlignHorz(m_nAlign);
	}
	CDimTextStateKeeper(const CDimTextStateKeeper&) = delete;
	CDimTextStateKeeper& operator=(const CDimTextStateKeeper&) = delete;
	double GetAngle() const { return m_dAngle; }

private:
	CDavaro* m_pDom;
	double m_dAngle;
	long m_nAlign;
};

// The extension legs of a chain on side sign (-1 below a horizontal
// chain or right of a vertical one): the dimension scale, the gap at the
// measured point (none while extension lines are cut), the overshoot past
// the dimension line, the lean of slanted legs per unit of height and the
// side the texts stand on.
struct DimLegs
{
	double S, e0, e1, T, sgnText;
};
DimLegs LegsOf(CDimDavaroEx& d, double sign);
}  // namespace DimDavaroExCommon
