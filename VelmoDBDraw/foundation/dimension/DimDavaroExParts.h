#pragma once
// Constants and helpers shared by the dimension engine's sources.

#include <Davaro/Davaro.h>

namespace DimDavaroExParts
{
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegToRad = 0.017453292519943295;
// Direction codes of the container.
constexpr long kLeft = 0;
constexpr long kTop = 1;
constexpr long kRight = 2;
constexpr long kBottom = 3;
// Side-mark direction that draws no side mark.
constexpr long kNoSideMark = 99;
// Strokes of a side mark.
constexpr int kSideMarkStrokes = 4;
// Paper distance by which the foot of a shifted extension line moves out.
constexpr double kPieceFootOut = 10.0;
// Chord of the parallels drawn along the alignment.
constexpr double kCurveStep = 600.0;
// Paper distance of a curved side mark from its point when no height is set.
constexpr double kSideMarkDefault = 10.0;
// Drawing length added beyond a far lead-in text of a vertical curved chain.
constexpr double kFarTextRun = 100.0;
// Horizontal alignment code that centres a text.
constexpr long kAlignCentre = 6;
// Rise of the arc joining a shifted extension line to its point, of the chord.
constexpr double kPieceArcRise = 0.1;

// Keeps the text angle and horizontal alignment of a drawing for a scope.
class CTextStateKeeper
{
public:
	explicit CTextStateKeeper(CDavaro* pDom)
	    : m_pDom(pDom), m_dAngle(pDom->GetTextAngle()), m_nAlign(pDom->GetTextAlignHorz())
	{
	}
	~CTextStateKeeper()
	{
		m_pDom->SetTextAngle(m_dAngle);
		m_pDom->SetTextAlignHorz(m_nAlign);
	}
	CTextStateKeeper(const CTextStateKeeper&) = delete;
	CTextStateKeeper& operator=(const CTextStateKeeper&) = delete;
	double GetAngle() const { return m_dAngle; }

private:
	CDavaro* m_pDom;
	double m_dAngle;
	long m_nAlign;
};
}  // namespace DimDavaroExParts
