// The dimension chains of a web splice at detail scale (letters of the
// splice input, numbers of the report, or the sheets' W / L size symbols)
// and the splice input step's figure.
#include "VelmoDBDraw/section/DrawJong.h"

#include "VelmoDBDraw/section/DrawJongCommon.h"
#include "VelmoData/girder/PlateSplice.h"

#include <algorithm>
#include <cmath>

using namespace jong_common;

namespace jong_splice_dim
{
constexpr double kSpliceDimScale = 20.0;
constexpr double kSpliceNumberText = 0.2;
constexpr double kSpliceTitleAbove = 8.0;
const char* const kSpliceTitle = "복부판 현장이음";
}  // namespace jong_splice_dim

void CVelmoDrawJong::DimWebSplice(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bTitle, BOOL bNumbers, BOOL bSizeSymbols)
{
	using namespace jong_splice_dim;
	CPlateSplice* pSp = pBx != nullptr ? pBx->GetSplice() : nullptr;
	if (pDom == nullptr || pSp == nullptr || pBx->GetGirder() == nullptr)
		return;
	const SpliceFrame f = GetSpliceFrame(pBx);
	const double H = f.H;
	const long nType = pSp->GetWebType();
	const double mA = pSp->GetmA(), mC = pSp->GetmC(), mC1 = pSp->GetmC1(), mD = pSp->GetmD(), mF = pSp->GetmF();
	const double mG = pSp->GetmG(), mW = pSp->GetmW();
	const long mB = pSp->GetmB(), mE = pSp->GetmE();
	const double sA = pSp->GetsA(), sC = pSp->GetsC(), sC1 = pSp->GetsC1(), sF = pSp->GetsF(), sF1 = pSp->GetsF1();
	const double sW = pSp->GetsW();
	const long sB = pSp->GetsB(), sE = pSp->GetsE(), sE1 = pSp->GetsE1();
	auto len = [](double A, long B, double C, double C1) { return (B * C + A) * 2.0 + C1; };
	const double Lu = len(pSp->GetuA(), pSp->GetuB(), pSp->GetuC(), pSp->GetuC1());
	const double Ld = len(pSp->GetdA(), pSp->GetdB(), pSp->GetdC(), pSp->GetdC1());
	const double Lm = len(mA, mB, mC, mC1), Ls = len(sA, sB, sC, sC1);

	CDavaro D(pDom);
	JongStyle(m_pDataManage, &D, kJongEnvDimension);
	D.SetScaleDim(kSpliceDimScale);
	const double scale = D.GetScaleDim();
	if (bNumbers)
		D.SetTextHeight(kSpliceNumberText * scale);
	BOOL oU = TRUE, oL = TRUE;
	const bool fU = pBx->IsFiller(BX_UPPERFLANGE, oU) != FALSE;
	const bool fL = pBx->IsFiller(BX_LOWERFLANGE, oL) != FALSE;
	double m = std::max({Lm, Ls, Lu, Ld}) + 50.0;
	const double Lw = std::max(Lm, Ls);
	if (m > Lw + 4.0 * sF)
		m = 5.0 * scale + 0.5 * Lw + 2.0 * sF;
	auto T = [&](const char* name, double v) { return bNumbers ? JongComma(v) : CString(name); };
	auto C = [](double v) { return JongComma(v); };
	auto line = [&](double d, long row, const CString& s) { D.DimLineTo(d, row, s, 1); };
	auto ext = [&](double d, long row, const CString& s) { D.DimLineToExtend(d, row, CString(), s, 1, 0); };
	auto over = [&](double d, long row, const CString& s) { D.DimLineToOver(d, row, s, 1); };
	auto start = [&](double x, double y, long row, const CString& s) { D.DimMoveTo(x, y, row, s, 0, 1); };

	if (bSizeSymbols)
	{
		D.SetDirection("TOP");
		if (nType != 0)
		{
			start(-Lm / 2.0, 0.0, 0, CString());
			line(Lm, 0, "W1");
			start(-Lm / 2.0, 0.0, 1, CString());
			line(Lm, 1, "W");
			D.SetDirection("BOTTOM");
			start(-Ls / 2.0, -H, 0, CString());
			line(Ls, 0, "W2");
		}
		else
		{
			start(-Ls / 2.0, 0.0, 0, CString());
			line(Ls, 0, "W");
		}
		D.SetDirection("RIGHT");
		if (nType == 0)
		{
			const double g0 = (H - sW) / 2.0;
			start(m / 2.0, g0 - H, 0, CString());
			line(sW, 0, "L");
		}
		else
		{
			const double g = (H - 2 * mW - 2 * mG - sW) / 2.0;
			start(m / 2.0, -mG, 0, CString());
			line(-mW, 0, "L1");
			if (nType == 1)
				start(m / 2.0, -mG - mW - g, 0, CString());
			line(-sW, 0, "L2");
			start(m / 2.0, -mG, 1, CString());
			line(-(2 * g + 2 * mW + sW), 1, "L");
		}
		*pDom << D;
		return;
	}

	// Along the plates: the moment plate's half at the top, the shear plate's at the bottom.
	if (nType != 0)
	{
		D.SetDirection("TOP");
		start(-Lm / 2.0, 0.0, 0, T("mA", mA));
		line(mA, 0, CString());
		line(mB * mC, 0, T("mB@mC", mB * mC));
		ext(mC1, 0, T("mC1", mC1));
	}
	D.SetDirection("BOTTOM");
	start(-Ls / 2.0, -H, 0, T("sA", sA));
	line(sA, 0, CString());
	line(sB * sC, 0, T("sB@sC", sB * sC));
	ext(sC1, 0, T("sC1", sC1));

	const double g = (H - 2 * mW - 2 * mG - sW) / 2.0, g0 = (H - sW) / 2.0;
	// Left: the plate edges.
	D.SetDirection("LEFT");
	long row = 0;
	if (!bNumbers)
	{
		if (nType != 0)
		{
			start(-m / 2.0, -H, 0, "mG");
			line(mG, 0, CString());
			line(mW, 0, "mW");
			if (nType == 1)
				ext(g, 0, C(g));
			line(sW, 0, "sW");
			if (nType == 1)
				ext(g, 0, C(g));
			line(mW, 0, "mW");
			over(mG, 0, "mG");
		}
		else
		{
			start(-m / 2.0, -H, 0, CString());
			line(g0, 0, C(g0));
			line(sW, 0, "sW");
			line(g0, 0, C(g0));
		}
		row = 1;
	}
	auto flangeLower = [&](double x, double Tthis, bool bFillerHere) {
		const bool bFill = fL && bFillerHere;
		const double t1 = bFill && !f.bBaseLower ? f.dTl : Tthis;
		start(x, -H - f.maxTl, row, C(t1));
		line(t1, row, CString());
		if (bFill)
		{
			const double t2 = !f.bBaseLower ? Tthis : f.dTl;
			ext(t2, row, C(t2));
		}
	};
	auto flangeUpper = [&](double Tthis, bool bFillerHere) {
		const bool bFill = fU && bFillerHere;
		const double t3 = bFill && !f.bBaseUpper ? f.dTu : Tthis;
		if (bFill)
		{
			ext(t3, row, C(t3));
			const double t4 = !f.bBaseUpper ? Tthis : f.dTu;
			over(t4, row, C(t4));
		}
		else
			over(t3, row, C(t3));
	};
	flangeLower(-m / 2.0, f.Tll, !oL);
	if (nType != 0)
	{
		line(mG, row, C(mG));
		line(mW, row, C(mW));
		if (nType == 1)
			ext(g, row, C(g));
		line(sW, row, C(sW));
		if (nType == 1)
			ext(g, row, C(g));
		line(mW, row, C(mW));
		line(mG, row, C(mG));
	}
	else
	{
		start(-m / 2.0, -H, row, CString());
		line(g0, row, C(g0));
		line(sW, row, C(sW));
		line(g0, row, C(g0));
	}
	flangeUpper(f.Tul, !oU);

	// Right: the bolt rows.
	D.SetDirection("RIGHT");
	row = 0;
	const double gR = (H - 2 * mE * mF - 2 * mD - sW) / 2.0;
	const double gS = (H - sE * sF - 2 * sE1 * sF1) / 2.0;
	const bool bOuter = sE1 * sF1 > 0.0;
	if (!bNumbers)
	{
		if (nType != 0)
		{
			start(m / 2.0, -H, 0, "mD");
			line(mD, 0, CString());
			line(mE * mF, 0, "mE@mF");
			if (nType == 1)
			{
				ext(gR, 0, C(gR));
				line(sW, 0, "sW");
				ext(gR, 0, C(gR));
			}
			else
			{
				ext(sF, 0, C(sF));
				line(sE * sF, 0, "sE@sF");
				ext(sF, 0, C(sF));
			}
			line(mE * mF, 0, "mE@mF");
			over(mD, 0, "mD");
		}
		else
		{
			start(m / 2.0, -H, 0, C(gS));
			line(gS, 0, CString());
			if (bOuter)
				line(sE1 * sF1, 0, "sE1@sF1");
			line(sE * sF, 0, "sE@sF");
			if (bOuter)
				line(sE1 * sF1, 0, "sE1@sF1");
			over(gS, 0, C(gS));
		}
		row = 1;
	}
	flangeLower(m / 2.0, f.Tlr, oL != FALSE);
	if (nType != 0)
	{
		line(mD, row, C(mD));
		line(mE * mF, row, C(mE * mF));
		if (nType == 1)
		{
			const double gR2 = gR + sA;
			ext(gR2, row, C(gR2));
			line(sW - 2 * sA, row, C(sW - 2 * sA));
			ext(gR2, row, C(gR2));
		}
		else
		{
			const double dMid = H - 2 * mD - 2 * mE * mF;
			ext(dMid, row, C(dMid));
		}
		line(mE * mF, row, C(mE * mF));
		line(mD, row, C(mD));
	}
	else
	{
		start(m / 2.0, -H, row, CString());
		const double gS2 = (H - 2 * sE1 * sF1 - sE * sF) / 2.0;
		line(gS2, row, C(gS2));
		line(2 * sE1 * sF1 + sE * sF, row, C(2 * sE1 * sF1 + sE * sF));
		line(gS2, row, C(gS2));
	}
	flangeUpper(f.Tur, oU != FALSE);
	*pDom << D;

	// The flange splice plates' thicknesses, turned with the flanges, and
	// the title: drawn with the chains' own settings (a report figure keeps
	// one text height), each appended on its own so that a turn moves only
	// its own dimension.
	const double xT = std::min(m, Lu) / 3.0;
	D.SetDirection("RIGHT");
	if (pSp->GetuT() != 0.0)
	{
		start(xT, 0.0, 0, CString());
		line(-pSp->GetuT(), 0, C(pSp->GetuT()));
		if (f.sU != 0.0)
			D.Rotate(std::atan(f.sU), 0.0, 0.0);
		*pDom << D;
	}
	if (pSp->GetdT() != 0.0)
	{
		start(xT, -H, 0, CString());
		line(pSp->GetdT(), 0, C(pSp->GetdT()));
		if (f.sL != 0.0)
			D.Rotate(std::atan(f.sL), 0.0, -H);
		*pDom << D;
	}
	if (bTitle)
	{
		D.SetDirection("TOP");
		D.SetTextAlignHorz(DAVARO_TA_CENTER);
		const double y = kSpliceTitleAbove * scale + (nType != 0 ? 2.0 * D.GetDimVLen() * scale : 0.0);
		D.TextOut(0.0, y, kSpliceTitle);
		*pDom << D;
	}
}

void CVelmoDrawJong::DrawInputDetSpliceWeb(CDavaro* pDom, long nGirder, long nSplice, BOOL bTitle, BOOL bSizeSymbols)
{
	CDararIzidurApp* pBridge = m_pDataManage != nullptr ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBridge->GetGirder(nGirder);
	CPlateBasicIndex* pBx = pGir != nullptr ? pGir->GetBxBySpliceNoSPType(nSplice) : nullptr;
	if (pBx == nullptr || pBx->GetSplice() == nullptr)
		return;
	CDavaro child(pDom);
	DrawWebSplice(&child, pBx, 0.0, 0.0, 0, TRUE);
	JongStyle(m_pDataManage, &child, kJongEnvOutline);
	DrawFlangeLineWeb(&child, pBx, 0.0, 0.0, TRUE);
	DimWebSplice(&child, pBx, bTitle, FALSE, bSizeSymbols);
	*pDom << child;
}
