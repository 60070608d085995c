// The prestress force and its losses at the design sections of a deck
// prestressed transversely, by the closed-form code formulas on the gross
// section of a 1 m strip.

#include "VelmoCalc/deckdesign/CalcFloor.h"
#include "VelmoCalc/deckdesign/DeckRecord.h"
#include "VelmoCalc/deckdesign/PrestressChain.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"

#include <algorithm>
#include <cmath>

namespace deck_prestress
{
namespace
{
// The quotient, or 0 where the divisor is 0.
double Div(double a, double b) { return b == 0.0 ? 0.0 : a / b; }
}  // namespace

PrestressResult SolvePrestress(const PrestressInput& in)
{
	PrestressResult r;
	r.dQty = Div(1000.0, in.dSpacing);
	r.dAp = in.dStrands * in.dStrandArea;
	const double Apm = r.dAp * r.dQty;
	r.dEcc = std::fabs(in.dThick / 2.0 - in.dLevel);
	const double e = r.dEcc;

	// Jacking stress, friction (linearised) and the anchorage set.
	r.dFpj = std::min(0.8 * in.dFpu, 0.9 * in.dFpy);
	const double fpj = r.dFpj;
	r.dKxua = in.dWobble * in.dLength / 1000.0 + in.dCurvature * in.dAlpha;
	r.dFpf = fpj * r.dKxua;
	r.dDp = Div(fpj * Apm - (fpj - r.dFpf) * Apm, in.dLength);
	const double lset = Div(in.dSlip * Apm * in.dEp, r.dDp);
	r.dLset = lset > 0.0 ? std::sqrt(lset) : 0.0;
	r.dDeltaP = 2.0 * r.dDp * r.dLset;
	r.dPi = fpj * Apm - r.dDeltaP;
	r.dFpi = Div(r.dPi, Apm);
	r.dFanCen = fpj - r.dFpi;
	r.dPiCen = r.dPi + r.dDp * in.dLength;
	r.dFpiCen = Div(r.dPiCen, Apm);
	// The set reaches the section only while its influence length does.
	r.dFan = r.dLset < in.dLength ? 0.0 : Div((fpj - r.dFpf) * Apm - (r.dDp * in.dLength + r.dPi), Apm);
	r.dFpt1 = fpj - r.dFpf - r.dFan;
	r.dPt = r.dFpt1 * Apm;

	// Elastic shortening, shrinkage, creep and relaxation.
	r.dFcgp = Div(r.dPt, in.dArea) + Div(r.dPt * e * e, in.dInertia) - Div(in.dMomentPre * e, in.dInertia);
	r.dFpel = 0.5 * Div(in.dEp, in.dEc) * r.dFcgp;
	r.dFpsh = 0.8 * (119.0 - 1.05 * in.dHumidity);
	// The creep loss takes the concrete stress at the tendon (the dead loads
	// laid after stressing, Md2·e/I) as fcgp does, not at the extreme fibre:
	// the fibre's larger stress would lessen the loss.
	r.dFcds = Div(in.dMomentPost * e, in.dInertia);
	r.dFpcr = 12.0 * r.dFcgp - 7.0 * r.dFcds;
	r.dFpr = 35.0 - 0.07 * r.dFpf - 0.1 * r.dFpel - 0.05 * (r.dFpsh + r.dFpcr);
	r.dFpt = fpj - r.dFpf - r.dFan - r.dFpel;
	r.dFpe = r.dFpt - r.dFpsh - r.dFpcr - r.dFpr;

	r.dPl = r.dFpt * Apm;
	r.dMl = r.dPl * e;
	r.dPe = r.dFpe * Apm;
	r.dMe = r.dPe * e;

	// Compression positive.  The tendon lies below the centroid in the span
	// and above it over the girders; the loads sag the span and hog the
	// cantilevers.
	const double y = in.dThick / 2.0;
	const double s = in.bCentre ? 1.0 : -1.0;
	const double mt = Div((r.dMl - in.dMomentPre) * y, in.dInertia);
	const double md = Div((r.dMe - in.dMomentDesign) * y, in.dInertia);
	r.dUpper = Div(r.dPl, in.dArea) - s * mt;
	r.dLower = Div(r.dPl, in.dArea) + s * mt;
	r.dUpperD = Div(r.dPe, in.dArea) - s * md;
	r.dLowerD = Div(r.dPe, in.dArea) + s * md;
	return r;
}
}  // namespace deck_prestress

namespace calc_floor_prestress
{
// Depth of the tendon below the slab top at inflection point k; 0 for a
// point the layout does not have.
double TendonDepth(const CDararIzidurApp* pBridge, long k)
{
	return k < pBridge->GetQtyTendon() && k < CDararIzidur::kMaxTendon ? pBridge->m_Tendon[k].dHeight : 0.0;
}
}  // namespace calc_floor_prestress

void CCalcFloor::CalcPreStress(DeckMap& map, long nPart)
{
	namespace rec = deck_record;
	using namespace deck_prestress;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pBridge == nullptr || pCalc == nullptr || nPart < 0 || nPart > 2)
		return;
	// Section of a 1 m strip: the cantilevers are T thick, the centre T - h.
	const double T = rec::SlabThick(pBridge);
	const double Ti = T - rec::SlabHaunch(pBridge);
	const double t = nPart == 2 ? Ti : T;
	const double b = 1000.0;

	PrestressInput in;
	in.bCentre = nPart == 2;
	in.dThick = t;
	in.dArea = b * t;
	in.dInertia = b * t * t * t / 12.0;
	in.dModulus = b * t * t / 6.0;
	// Over the girders the height of the tendon above the slab bottom at the
	// outer girder's inflection point: the first of the layout on the left,
	// its last on the right (point 2 of a layout over two girders, the last
	// girder's point on a wider one); in the span its depth below the top at
	// mid-span (point 1).
	const long nLast = std::max(0L, std::min<long>(pBridge->GetQtyTendon(), CDararIzidur::kMaxTendon) - 1);
	if (nPart == 2)
		in.dLevel = calc_floor_prestress::TendonDepth(pBridge, 1);
	else
		in.dLevel = T - calc_floor_prestress::TendonDepth(pBridge, nPart == 0 ? 0 : nLast);
	in.dMomentPre = CalcCantileverPreDeadLoad(nPart);
	in.dMomentPost = CalcCantileverPostDeadLoad(nPart);
	// The slab between the girders takes no wind.
	const double dWind = nPart == 2 ? 0.0 : rec::MomentWind(pCalc, nPart);
	in.dMomentDesign = in.dMomentPre + in.dMomentPost + rec::MomentLive(pCalc, nPart) + dWind
	                   + rec::MomentCollision(pCalc, nPart);
	// Friction and the anchorage set act from the jacking end of the tendon.
	GetJackingPath(nPart, in.dLength, in.dAlpha);
	// The prestressing steel of the deck's transverse tendons.
	const _CALC_TENDON& ps = pCalc->m_Tendon;
	in.dFpu = ps.m_dFpu;
	in.dFpy = ps.m_dFpy;
	in.dEp = ps.m_dEp;
	in.dEc = pCalc->m_dEc;
	in.dWobble = ps.m_dWobble;
	in.dCurvature = ps.m_dCurvature;
	in.dSlip = ps.m_dAnchorSet;
	in.dHumidity = ps.m_dHumidity;
	in.dStrandArea = ps.m_dArea;
	in.dStrands = ps.m_nStrandsPerSet;
	in.dSpacing = pCalc->m_dTendonCTC;
	const PrestressResult r = SolvePrestress(in);

	map["AllowTension"] = r.dFpj;
	map["MomentPreDeadLoad"] = in.dMomentPre;
	map["MomentPostDeadLoad"] = in.dMomentPost;
	map["Fpf"] = r.dFpf;
	map["PSUpperLoad"] = r.dUpper;
	map["PSLowerLoad"] = r.dLower;
	map["PSUpperLoadD"] = r.dUpperD;
	map["PSLowerLoadD"] = r.dLowerD;
	map["Mtd"] = r.dMe;
	map["Ptd"] = r.dPe;
	map["SlabThick_Inner"] = Ti;
	map["SlabThick_Stt"] = T;
	map["SlabThick_End"] = T;
	map["LSlab_Area"] = b * T;
	map["RLSlab_Area"] = b * T;
	map["X"] = in.dLength;
	map["Alpha"] = in.dAlpha;
	map["KXUA"] = r.dKxua;
	map["QTY"] = r.dQty;
	map["I_Stt"] = b * T * T * T / 12.0;
	map["I_End"] = b * T * T * T / 12.0;
	map["I_Inner"] = b * Ti * Ti * Ti / 12.0;
	map["I"] = in.dInertia;
	map["P"] = r.dDp;
	map["Lset"] = r.dLset;
	map["DeltaP"] = r.dDeltaP;
	map["Pi"] = r.dPi;
	map["Fpi"] = r.dFpi;
	map["Fan"] = r.dFan;
	map["Pi_Cen"] = r.dPiCen;
	map["Fpi_Cen"] = r.dFpiCen;
	map["Fan_Cen"] = r.dFanCen;
	map["Fpt1"] = r.dFpt1;
	map["Pt"] = r.dPt;
	map["Slab_Area"] = in.dArea;
	map["Fci"] = r.dFcgp;
	map["Slab_Thick"] = t;
	map["Length_SlabToPS"] = in.dLevel;
	map["Fpel"] = r.dFpel;
	map["Fpt"] = r.dFpt;
	map["Length"] = r.dEcc;
	map["Fpsh"] = r.dFpsh;
	map["Z"] = in.dModulus;
	map["Fcds"] = r.dFcds;
	map["Fpcr"] = r.dFpcr;
	map["Fpr"] = r.dFpr;
	map["Fpe"] = r.dFpe;
	map["Ptl"] = r.dPl;
	map["Mt"] = r.dMl;
	map["DesignLoad"] = in.dMomentDesign;
	map["dTensionStrength"] = in.dFpu;
	map["dYieldStrength"] = in.dFpy;
	map["dArea_p"] = r.dAp;
}
