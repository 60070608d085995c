// The member-force diagram of one girder ("부재력도") with the design-moment
// steps of its check points, and the marks of the user's additional check
// sections.  The diagram also records where the two moment envelopes change
// sign (the alternating regions) in the calculation data.
#include "VelmoCalc/stress/FemStressCalc.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Kelvo/FEMManage.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace FemStressMomentDiagramLocal
{
void SetEnv(CDataManage* pDM, CDavaro* pDom, long nElement)
{
	if (pDM && pDM->GetOptionStd())
		pDM->GetOptionStd()->SetEnvType(pDom, nElement);
}

// The joint Bx of the diagram: cross members and splices that are frame joints.
std::vector<CPlateBasicIndex*> JointBx(CPlateGirderApp* pGir, CPlateBasicIndex* pStt, CPlateBasicIndex* pEnd)
{
	// Splices and cross members that fail IsJoint are in this list too; the caller filters them
	// out.
	std::vector<CPlateBasicIndex*> out;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING | BX_SPLICE, pStt, pEnd); pBx;
	     pBx = finder.GetBxNext())
		out.push_back(pBx);
	return out;
}

// Spans count from 0 here: callers compare the result with 0 for the first span and with nSpans -
// 1 for the last.
long SpanOf(CPlateGirderApp* pGir, double dSta) { return pGir->GetNumberJiganByStation(dSta); }
} // namespace FemStressMomentDiagramLocal

// Everything goes into the local dom at girder stations, a moment M at y = -M * m, so with a
// positive scale sagging moments lie below the axis. Only the last step shifts the drawing by -x0
// and adds it to pDom; an early return leaves pDom as it was. The envelopes are sampled between
// frame joints, while the stepped design moments come from the check sections in m_vByundanInfo.
void CFemStressCalc::OutputOfMomentDiagram(CDavaro* pDom, long nG, double dMomentScale, double dScale,
                                           CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd, long nUnused,
                                           BOOL bNoScaleLines)
{
	(void)nUnused;
	using namespace FemStressMomentDiagramLocal;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	if (pDom == nullptr || pBridge == nullptr || pCalc == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nG);
	if (pGir == nullptr)
		return;
	CPlateBxFinder finder(pGir);
	if (pBxStt == nullptr)
		pBxStt = finder.GetBxFirst(BX_STT_GIRDER);
	if (pBxEnd == nullptr)
		pBxEnd = finder.GetBxLast(BX_END_GIRDER);
	// The lists describe the girder drawn last, whatever happens below.
	CDWordArray& arrAll = pCalc->GetAlterSta();
	CDWordArray& arrNeg = pCalc->GetAlterStaNeg();
	CDWordArray& arrPos = pCalc->GetAlterStaPos();
	arrAll.RemoveAll();
	arrNeg.RemoveAll();
	arrPos.RemoveAll();
	if (pBxStt == nullptr || pBxEnd == nullptr)
		return;
	const double x0 = pBxStt->GetStation(), x1 = pBxEnd->GetStation();
	const double m = dMomentScale / 5.0;
	const long nSpans = pBridge->m_nQtyJigan;
	// Stations lose their fraction here, and arrAll gets the positive envelope's zeros before the
	// negative ones, so it is not in station order. OutputOfSectionSummary sorts it and takes it
	// in pairs: 38000, 62000 from the positive envelope and 30000, 70000 from the negative one
	// become the regions 30000-38000 and 62000-70000.
	auto record = [&](CDWordArray& arr, double x) {
		const DWORD v = (DWORD)(long)x;
		arrAll.Add(v);
		arr.Add(v);
	};

	CDavaro dom(pDom);
	dom.SetScaleDim(dScale);
	const double s = dScale;
	SetEnv(m_pDataManage, &dom, 43);
	dom.LineTo(x0, 0.0, x1, 0.0);
	dom.SetTextHeight(3.5);
	dom.SetTextAlignHorz(6);

	// Frame joints, numbered from the first joint's number.
	const std::vector<CPlateBasicIndex*> walk = JointBx(pGir, pBxStt, pBxEnd);
	std::vector<CPlateBasicIndex*> joints;
	{
		CFemModelingCalc fem(m_pDataManage, m_pCalcStd);
		// The printed number is one above what GetJointNoByBx gives for the first Bx of the walk,
		// and it advances only for a Bx that passes IsJoint.
		long nNo = walk.empty() ? 1 : fem.GetJointNoByBx(walk.front()) + 1;
		for (CPlateBasicIndex* pBx : walk)
		{
			if (!pBx->IsJoint())
				continue;
			joints.push_back(pBx);
			const double x = pBx->GetStation();
			dom.LineTo(x, 400.0, x, -400.0);
			CString sNo;
			sNo.Format("%d", (int)nNo++);
			dom.TextOut(x, 500.0, sNo);
			if (pBx->IsJijum())
				dom.Triangle(x, 0.0, 0.0, 0, 6.0);
		}
	}
	const BOOL bTU = pBridge->IsTUGir();
	auto stressRatioLine = [&](double x, double y, double M) {
		if (!bTU)
			return;
		double su = 0, sl = 0, ru = 0, rl = 0, tu = 0;
		const double r = GetMaxStressRatio(nG, x, su, sl, ru, rl, tu);
		// A section whose flanges have no grade has no factor: the diagram
		// names the missing grades instead of printing a number.
		CString t;
		// Testing the product catches both a ratio that is not finite and one that gives no finite
		// moment. Only in the first case does GetStressRatioFault supply the reason.
		if (std::isfinite(M * r))
			t.Format("저항모멘트 = %.3f kN.m", M * r);
		else
			t = "저항모멘트 : " + (std::isfinite(r) ? CString("응력비 없음") : GetStressRatioFault());
		dom.TextOut(x, y - 1.5 * dom.Always(3.5), t);
	};
	// The call gets local copies, so nG and the caller's x keep their values even if it writes to
	// its arguments.
	auto moment = [&](int nSel, double x) {
		long g = nG;
		double sta = x;
		return GetElementForce(4, nSel, g, sta, 0);
	};

	// Positive envelope.
	SetEnv(m_pDataManage, &dom, 25);
	dom.SetTextAlignHorz(0);
	if (!joints.empty())
	{
		double xp = joints.front()->GetStation();
		double Mp = moment(FORCE_TOTAL_MAX, xp);
		dom.MoveTo(xp, -Mp * m);
		// bOpen means that the current positive stretch still waits for its peak label. It is set
		// again only when the envelope climbs through zero, so a stretch gets at most one label.
		BOOL bOpen = Mp > 0;
		for (size_t j = 1; j < joints.size(); ++j)
		{
			const double xa = joints[j - 1]->GetStation(), xb = joints[j]->GetStation();
			for (int q = 1; q <= 4; ++q)
			{
				// Each gap between joints is sampled at its quarter points; q = 4 is the next
				// joint itself, so the following gap starts from the values left in xp and Mp.
				const double x = xa + (xb - xa) * q / 4.0;
				const double M = moment(FORCE_TOTAL_MAX, x);
				const BOOL bIn = x > x0 && x <= x1;
				if (M > 0 && Mp <= 0)
				{
					const double xz = Bogan(Mp, M, xp, x, 0.0);
					dom.MoveTo(xz, 0.0);
					bOpen = TRUE;
					// The climb from zero in the first span is drawn but not recorded, since it
					// belongs to the end support and not to a region where the moment changes
					// sign.
					if (SpanOf(pGir, xz) > 0)
						record(arrPos, xz);
				}
				// The first falling sample shows that the previous one was the peak. With 100,
				// 300, 250 the label is written at 250 but stands at the station of 300.
				if (M > 0 && bOpen && M < Mp)
				{
					if (xp >= x0 && xp <= x1)
					{
						dom.LineTo(xp, 0.0, xp, -Mp * m);
						CString t;
						t.Format("Max(+) = %.1f kN.m", Mp);
						dom.TextOut(xp, -0.4 * Mp * m, t);
						stressRatioLine(xp, -0.4 * Mp * m, Mp);
						// The value line and the texts may have moved the pen, and the next
						// two-argument LineTo continues from it, so the pen returns to the peak.
						dom.MoveTo(xp, -Mp * m);
					}
					bOpen = FALSE;
				}
				if (M > 0)
				{
					if (bIn)
						dom.LineTo(x, -M * m);
					else
						dom.MoveTo(x, -M * m);
				}
				else if (Mp > 0)
				{
					const double xz = Bogan(Mp, M, xp, x, 0.0);
					if (bIn)
						dom.LineTo(xz, 0.0);
					// Mirror of the test for the first span: the final drop to zero in the last
					// span is drawn but not recorded.
					if (SpanOf(pGir, x) < nSpans - 1)
						record(arrPos, xz);
					bOpen = FALSE;
				}
				xp = x;
				Mp = M;
			}
		}

		// Negative envelope.
		xp = joints.front()->GetStation();
		Mp = moment(FORCE_TOTAL_MIN, xp);
		dom.MoveTo(xp, -Mp * m);
		for (size_t j = 1; j < joints.size(); ++j)
		{
			const double xa = joints[j - 1]->GetStation(), xb = joints[j]->GetStation();
			for (int q = 1; q <= 4; ++q)
			{
				const double x = xa + (xb - xa) * q / 4.0;
				const double M = moment(FORCE_TOTAL_MIN, x);
				const BOOL bIn = x > x0 && x <= x1;
				const long nSpanPrev = SpanOf(pGir, xp);
				// The span is judged at the previous sample. A step taken here moves the pen
				// without drawing and records no zero. With a single span both tests apply to it,
				// so every change of the moment is passed over and only level steps go on.
				if ((nSpanPrev == 0 && M > Mp) || (nSpanPrev == nSpans - 1 && M < Mp))
				{
					// Near the end supports the diagram follows the envelope
					// only where it falls towards the support.
					dom.MoveTo(x, -M * m);
					xp = x;
					Mp = M;
					continue;
				}
				if (M >= 0 && Mp < 0)
				{
					const double xz = Bogan(Mp, M, xp, x, 0.0);
					if (bIn)
						dom.LineTo(xz, 0.0);
					record(arrNeg, xz);
				}
				else if (M < 0)
				{
					// Coming from zero or above, the line has to start on the axis at the crossing
					// and not at the previous sample.
					if (Mp >= 0)
					{
						const double xz = Bogan(Mp, M, xp, x, 0.0);
						dom.MoveTo(xz, 0.0);
						record(arrNeg, xz);
					}
					if (x > x0)
						dom.LineTo(x, -M * m);
					else
						dom.MoveTo(x, -M * m);
					// Only a sample that is a support joint gets a value line and label, so
					// hogging moments are named at supports and not at quarter points. The pen
					// then goes back to the curve.
					if (q == 4 && joints[j]->IsJijum() && x >= x0 && x <= x1)
					{
						dom.LineTo(x, 0.0, x, -M * m);
						CString t;
						t.Format("Max(-) = %.1f kN.m", M);
						dom.TextOut(x, -0.4 * M * m, t);
						stressRatioLine(x, -0.4 * M * m, M);
						dom.MoveTo(x, -M * m);
					}
				}
				else
					dom.MoveTo(x, -M * m);
				xp = x;
				Mp = M;
			}
		}
	}

	// The design moments of the check sections, stepped, at least the floor
	// height away from the axis.
	double Mf = 0.0;
	if (CPlateGirderApp* pGir0 = pBridge->GetGirder(0))
	{
		double sta = pGir0->GetStationOnJijum(1);
		// An eighth of the hogging moment at support 1 of girder 0 serves as the floor for every
		// girder, so their diagrams share one offset: -8000 gives 1000. Without girder 0 the floor
		// is 0.
		Mf = std::fabs(GetElementForceTerm(4, FORCE_TOTAL_MIN, 0, sta, 0.0, 0)) / 8.0;
	}
	const double F = Mf * m;
	SetEnv(m_pDataManage, &dom, 46);
	dom.SetTextAlignHorz(6);
	if (m_pCalcStd && nG >= 0 && nG < (long)m_pCalcStd->m_vByundanInfo.size())
	{
		const std::vector<CDanMyunProp>& P = m_pCalcStd->m_vByundanInfo[(size_t)nG];
		// Both helpers take values already multiplied by m. With F = 10, yPos gives -10 for 4 and
		// -25 for 25; yNeg gives 10 for -4 and 25 for -25.
		auto yPos = [&](double v) { return -std::max(F, v); };
		auto yNeg = [&](double v) { return std::max(F, -v); };
		auto num = [](const CSectionJewon& J) {
			CString t;
			t.Format("%d", (int)(J.m_nIndex + 1));
			return t;
		};
		const double d6 = 6 * s;
		// Written as k + 1 < size because size is unsigned: size - 1 would wrap round on an empty
		// list.
		for (size_t k = 0; k + 1 < P.size(); ++k)
		{
			const CDanMyunProp& A = P[k];
			const CDanMyunProp& B = P[k + 1];
			if (A.m_pBx == nullptr || B.m_pBx == nullptr)
				continue;
			const double xa = A.m_pBx->GetStation(), xb = B.m_pBx->GetStation();
			// In the gap from A to B the right value of A and the left value of B apply. The other
			// two serve for the vertical step at a section whose sides differ.
			const double PRa = A.m_dMomentPosRight * m, PLa = A.m_dMomentPosLeft * m;
			const double PRb = B.m_dMomentPosRight * m, PLb = B.m_dMomentPosLeft * m;
			const double NRa = A.m_dMomentNegRight * m, NLa = A.m_dMomentNegLeft * m;
			const double NRb = B.m_dMomentNegRight * m, NLb = B.m_dMomentNegLeft * m;
			// The gap is numbered after its weaker side, the one with the smaller I33; when they
			// are equal, B's left section is taken.
			const CSectionJewon& I33 =
			    A.m_JewonRight.m_dI33 >= B.m_JewonLeft.m_dI33 ? B.m_JewonLeft : A.m_JewonRight;
			if (A.m_pBx->IsPier() || B.m_pBx->IsPier())
			{
				CPlateBasicIndex* pSup = A.m_pBx->IsPier() ? A.m_pBx : B.m_pBx;
				const double xs = pSup->GetStation();
				CPlateBasicIndex* pL = pGir->GetBxByStationDir(xs, -1, BX_END_BYUN_LOWER);
				CPlateBasicIndex* pR = pGir->GetBxByStationDir(xs, 1, BX_STT_BYUN_LOWER);
				if (pL && std::fabs(pL->GetStation() - xs) >= 10000.0)
					pL = nullptr;
				if (pR && std::fabs(pR->GetStation() - xs) >= 10000.0)
					pR = nullptr;
				const BOOL bBoth = pL && pR;
				// The flat part over the pier needs a Bx on both sides, each less than 10000 away.
				// With them at 48500 and 51500, d is 3000 and the line stays level for 1500 on
				// either side of the pier.
				const double d = bBoth ? pR->GetStation() - pL->GetStation() : 0.0;
				if (A.m_pBx->IsPier())
				{
					dom.MoveTo(xa, -NLa);
					dom.LineTo(bBoth ? xa + d / 2 : xb, -NLa);
					dom.LineTo(xb, -NLb);
					dom.TextCircle(xa, -NLa + d6, num(A.m_JewonLeft));
				}
				else
				{
					dom.MoveTo(xa, -NLa);
					// The line slopes to the start of the flat part and then runs level to the
					// pier. Without the flat part xa is used, which makes a vertical step at A
					// instead.
					dom.LineTo(bBoth ? xb - d / 2 : xa, -NLb);
					dom.LineTo(xb, -NLb);
					dom.TextCircle(xb, -NLb + d6, num(B.m_JewonLeft));
				}
				// Gaps at a pier show only hogging moments, drawn at their true height without the
				// floor F.
				continue;
			}
			// Positive part.
			if (moment(FORCE_TOTAL_MAX, xa) > 0 || moment(FORCE_TOTAL_MAX, xb) > 0)
			{
				if (PRa != PLa && PRa > 0 && PLa > 0)
					dom.LineTo(xa, yPos(PRa), xa, yPos(PLa));
				if (PRb != PLb && PRb > 0 && PLb > 0)
					dom.LineTo(xb, yPos(PRb), xb, yPos(PLb));
				// True unless the two values have opposite signs. Those gaps are drawn by the next
				// two blocks, which put the negative end on the floor: PRa = 30, PLb = -5 and F =
				// 10 run from -30 to -10.
				if ((PRa >= 0 || PLb <= 0) && (PLb >= 0 || PRa <= 0))
					dom.LineTo(xa, yPos(PRa), xb, yPos(PLb));
				if (PRa > 0 && PLb < 0)
				{
					dom.LineTo(xa, yPos(PRa), xb, -F);
					dom.TextCircle(xb, -F - d6, num(B.m_JewonLeft));
				}
				if (PRa < 0 && PLb > 0)
				{
					dom.LineTo(xa, -F, xb, yPos(PLb));
					dom.TextCircle(xa, -F - d6, num(A.m_JewonLeft));
				}
				if (!A.IsByunDanMyun() && !B.IsByunDanMyun() && PRa > 0)
					dom.TextCircle((xa + xb) / 2, yPos(PRa) - d6, num(I33));
				if (A.IsByunDanMyun() && PLa > 0)
					dom.TextCircle(xa, yPos(PLa) - d6, num(A.m_JewonRight));
				if (B.IsByunDanMyun() && PLb > 0)
					dom.TextCircle(xb, yPos(PLb) - d6, num(B.m_JewonRight));
			}
			// Negative part.
			const BOOL bFirstSup = A.m_pBx == pGir->GetBxOnJijum(0);
			const BOOL bLastSup = B.m_pBx == pGir->GetBxOnJijum(nSpans);
			const double Ea = moment(FORCE_TOTAL_MAX, xa), Eb = moment(FORCE_TOTAL_MAX, xb);
			// Where the positive envelope rises away from an end support, the gap beside it gets
			// no hogging line.
			if ((bFirstSup && Eb > Ea) || (bLastSup && Eb < Ea))
				continue;
			if (NRa != NLa && NRa < 0 && NLa < 0)
				dom.LineTo(xa, yNeg(NRa), xa, yNeg(NLa));
			if (NRb != NLb && NRb < 0 && NLb < 0)
				dom.LineTo(xb, yNeg(NRb), xb, yNeg(NLb));
			// Same sign cases as in the positive part, nested differently: the inner else is
			// hogging at A and sagging at B, and the test after this block takes the reverse.
			if (NRa <= 0 || NLb >= 0)
			{
				if (NRa >= 0 || NLb <= 0)
					dom.LineTo(xa, yNeg(NRa), xb, yNeg(NLb));
				else
					dom.LineTo(xa, yNeg(NRa), xb, F);
			}
			if (NRa > 0 && NLb < 0)
				dom.LineTo(xa, F, xb, yNeg(NLb));
			if (!A.IsByunDanMyun() && !B.IsByunDanMyun() && NRa < 0)
				dom.TextCircle((xa + xb) / 2, yNeg(NRa) + d6, num(I33));
			if (A.IsByunDanMyun() && NLa < 0)
				dom.TextCircle(xa, yNeg(NLa) + d6, num(A.m_JewonRight));
			if (B.IsByunDanMyun() && NLb < 0)
				dom.TextCircle(xb, yNeg(NLb) + d6, num(B.m_JewonRight));
		}
	}

	// The moment scale.
	SetEnv(m_pDataManage, &dom, 36);
	dom.SetTextHeight(3.5);
	dom.SetTextAlignHorz(0);
	{
		long g = -1;
		double sta = kSearchAll;
		const double Mmax = std::max(0.0, GetElementForce(4, FORCE_TOTAL_MAX, g, sta, 1));
		// Both search arguments are set again in case the first call has written to them.
		// Searching without a fixed girder gives every girder's diagram the same scale range.
		g = -1;
		sta = kSearchAll;
		const double Mmin = std::min(0.0, GetElementForce(4, FORCE_TOTAL_MIN, g, sta, 2));
		// Check sections whose design moments could not be scaled by their
		// stress ratio are named below the diagram with the reason, one line
		// per reason.
		if (m_pCalcStd && nG >= 0 && nG < (long)m_pCalcStd->m_vByundanInfo.size())
		{
			// Each reason with the section numbers it holds for, in order.
			std::vector<std::pair<CString, std::vector<long>>> faults;
			for (const CDanMyunProp& r : m_pCalcStd->m_vByundanInfo[(size_t)nG])
			{
				if (r.m_strMomentFault.IsEmpty())
					continue;
				auto it = std::find_if(faults.begin(), faults.end(),
				                       [&](const auto& f) { return f.first == r.m_strMomentFault; });
				if (it == faults.end())
					it = faults.insert(faults.end(), {r.m_strMomentFault, {}});
				// Left and right section often carry the same number, and neighbours can repeat
				// it, so a number is added once per reason; negative ones are left out.
				for (long n : {r.m_JewonLeft.m_nIndex, r.m_JewonRight.m_nIndex})
					if (n >= 0 && std::find(it->second.begin(), it->second.end(), n) == it->second.end())
						it->second.push_back(n);
			}
			double y = -Mmax * m - 12.0 * s;
			for (const auto& f : faults)
			{
				CString t = "응력비 미적용 단면";
				for (size_t i = 0; i < f.second.size(); ++i)
				{
					CString n;
					// Indices 2 and 3 give " 3" and ", 4", as printed numbers start from 1.
					n.Format("%s %d", i == 0 ? "" : ",", (int)(f.second[i] + 1));
					t += n;
				}
				dom.TextOut(x0, y, t + " : " + f.first);
				y -= 1.5 * dom.Always(3.5);
			}
		}
		// The scale goes one step past either extreme. For Mmin = -12000 and Mmax = 8000, j runs
		// from -3 to 2, which is -15000 to 10000; 0 is skipped because the axis is already there.
		for (long j = (long)(Mmin / 5000.0) - 1; j < Mmax / 5000.0 + 1; ++j)
		{
			if (j == 0)
				continue;
			const double v = j * 5000.0;
			CString t;
			t.Format("%g kN.m", v);
			dom.TextOut(x0 - 30 * s, -v * m + 0.7 * s, t);
			if (!bNoScaleLines)
				dom.LineTo(x0 - 30 * s, -v * m, x1, -v * m);
		}
	}
	// Must come after all drawing, which uses girder stations; it puts the start Bx at x = 0.
	dom.Move(-x0, 0.0);
	*pDom << dom;
}

void CFemStressCalc::OutputOfExtraSection(CDavaro* pDom, CDRect rect)
{
	CCalcData* pCalc = m_pDataManage ? m_pDataManage->GetCalcData() : nullptr;
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pCalc == nullptr || pBridge == nullptr)
		return;
	CDavaro dom(pDom);
	dom.SetTextAlignHorz(6);
	dom.SetLineColor(6);
	// Each user section is (title, girder, station in mm); the diagram's x
	// origin is its girder's start.
	for (long i = 0; i < pCalc->GetSizeAddCheckSection(); ++i)
	{
		const long nG = pCalc->GetUserSectionGirder(i);
		// An entry whose girder number is out of range is passed over, and the other sections are
		// still drawn.
		CPlateGirderApp* pGir = nG >= 0 && nG < pBridge->GetGirdersu() ? pBridge->GetGirder(nG) : nullptr;
		if (pGir == nullptr)
			continue;
		const double x = pCalc->GetUserSectionStation(i) - pGir->GetSSS(OFF_STT_GIRDER);
		dom.LineTo(x, rect.top, x, rect.bottom);
		dom.TextOut(x, rect.bottom + dom.Always(3.0), pCalc->GetUserSectionTitle(i));
	}
	*pDom << dom;
}
