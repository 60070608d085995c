#pragma once
// Fitting a view into the drawable area of its sheet.  A view that its
// placement puts past the border either goes on to further pages of its
// family (a view divided along the girder: the family counts the extra
// pages) or, when it cannot be divided, is drawn at the next smaller of the
// sheet scales until it fits; the border's scale text then shows the scale
// that was used.  Rectangles are drawing extents: left/right least and
// greatest x, top least y, bottom greatest y.

#include <DavaroGeo/DRect.h>

#include <functional>
#include <memory>
#include <vector>

class CDavaro;

namespace SheetFit
{
// The next smaller drawing scale after 1:dScale on the sheet scale ladder
// (1:1 … 1:5,000); beyond the ladder the scale doubles.
double NextSmallerScale(double dScale);

// TRUE when rtView lies inside rtArea, give or take dTol drawing units.
bool Fits(const CDRect& rtView, const CDRect& rtArea, double dTol = 0.0);

// Pieces a view of length dLength needs so that each piece is at most
// dRoom long (1 when it fits; 0 for an empty view).
long PiecesAlong(double dLength, double dRoom);

// The scale a view is drawn at: dScale when the view fits, else the first
// smaller scale of the ladder at which it does.  extentAt(s) draws the view
// at scale s and gives its extent in drawing units; areaOfScale(s) is the
// rectangle it must fit into at that scale.  A view that never fits (after
// nMaxSteps steps) keeps the last scale tried.
double FitScale(double dScale, const std::function<CDRect(double)>& extentAt,
                const std::function<CDRect(double)>& areaOfScale, long nMaxSteps = 24);

// The least of the steps 0 to nMaxSteps of smaller scales at which a page's
// views fit, searched from the step nGuess of the page drawn before; out(k)
// is how far they reach past the border at step k (0 where they fit).
// Where they fit at no step: the step at which they reach least far out,
// and bFits false.
long SearchFitStep(long nGuess, long nMaxSteps, const std::function<double(long)>& out, bool& bFits);
// The shift that puts rtView in the middle of rtArea (a view wider or
// taller than the area is centred too, lying past it evenly on both sides).
void CentreIn(const CDRect& rtView, const CDRect& rtArea, double& dx, double& dy);
// The shift that brings a placed part back into rtArea (the border's
// drawable area, clear of the binding margin and the title block): a part
// its placement puts past an edge moves back to that edge; a part larger
// than the area keeps its left and upper edges on the area's.
void ShiftInside(const CDRect& rtPart, const CDRect& rtArea, double& dx, double& dy);

// TRUE when the two rectangles share more than dTol in both directions.
bool Overlap(const CDRect& a, const CDRect& b, double dTol = 0.0);
// The smallest shift that puts rtPart inside rtArea clear of every rectangle
// of arrTaken by at least dGap (the part slides next to one of them or to an
// edge of the area); FALSE, and no shift, when there is no such place.
bool FindRoom(const CDRect& rtPart, const CDRect& rtArea, const std::vector<CDRect>& arrTaken, double dGap,
              double& dx, double& dy);
// The same for a part made of several pieces that move together (a drawing
// and the title above it): the smallest shift that puts every piece inside
// rtArea and dGap clear of every rectangle of arrTaken, the room between the
// pieces being free for the others.  FALSE, and no shift, when there is none.
bool FindRoomForPieces(const std::vector<CDRect>& arrPieces, const CDRect& rtArea,
                       const std::vector<CDRect>& arrTaken, double dGap, double& dx, double& dy);

// The drawings a fit made while it looked for its scale, kept by scale.  A
// view is drawn the same way at the same scale, so the view at the chosen
// scale is the trial drawn at it and is not drawn a second time.  With the
// trials switched off (SetTrialsKept(false)) nothing is kept and every view
// is drawn anew, as a check that the kept drawings are the plain ones.
class CFitTrials
{
public:
	CFitTrials();
	~CFitTrials();
	CFitTrials(const CFitTrials&) = delete;
	CFitTrials& operator=(const CFitTrials&) = delete;
	// Keeps the drawing made at dScale (replacing an earlier one at it).
	void Keep(double dScale, std::unique_ptr<CDavaro> pDom);
	// The drawing kept at dScale, handed over; null when there is none.
	std::unique_ptr<CDavaro> Take(double dScale);
	void Clear();

private:
	std::vector<std::pair<double, std::unique_ptr<CDavaro>>> m_arrTrial;
};
// Whether fits keep their trial drawings (on unless switched off).
void SetTrialsKept(bool bKept);
bool TrialsKept();
} // namespace SheetFit
