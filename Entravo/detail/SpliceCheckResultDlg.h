#pragma once
// " 현장이음 해석 결과": the design check of one field splice — bolts, plate
// areas and stresses of the flange splices, the bolt force of every bolt row
// of the web splice, the web plate stresses and the tension flange's base
// metal — each judged "O.K." or "N.G.".  The values come from the splice
// check of the stress report, partly from its value map and partly read
// from its text lines beside their markers.
#include "Entravo/stressout/PlateStressOut.h"

#include <mfcwnd/CommonControls.h>
#include <mfcwnd/Dialog.h>

#include <functional>

class CGeneralBaseStd;

class CSpliceCheckResultDlg : public CDialog
{
public:
	enum { IDD = 12005 };
	enum : UINT
	{
		IDC_BUTTON_EXCEL = 13385,
		IDC_BUTTON_PRINT = 13387,
		IDC_BUTTON_TEXTOUT = 13384
	};
	// The result values.
	enum Value : int
	{
		kSu,
		kReqBoltUp,
		kUseBoltUp,
		kReqAreaUp,
		kUseAreaUp,
		kSafu,
		kStressUp,
		kBoltAllow,
		kBoltActUp,
		kSl,
		kReqBoltDn,
		kUseBoltDn,
		kReqAreaDn,
		kUseAreaDn,
		kStressDn,
		kBoltActDn,
		kRow1,
		kRow6 = kRow1 + 5,
		kShearBolt,
		kComposeBolt,
		kWebStressUp,
		kWebStressDn,
		kTensionFlange,
		// The allowable stresses of the lower flange's splice plates, of the
		// web's splice plates and of the tension flange's base metal.
		kSafl,
		kSaw,
		kTensionAllow,
		kValueCount
	};
	static constexpr int kBoltRows = 6;
	// Judgement colours (COLORREF): dark blue and red.
	static constexpr long kColorOK = 0x800000;
	static constexpr long kColorNG = 255;
	// The judgement of a check the report gave no figures for.
	static constexpr const char* kNoDataText = "없음";
	// One value text: control, value, format.
	struct ValueText
	{
		UINT nID;
		int nValue;
		const char* pszFormat;
	};
	// One judgement: O.K. when the limit is at least the value.
	struct Judgement
	{
		UINT nID;
		int nValue;
		int nLimit;
	};
	static const ValueText kValueTexts[];
	static const int kValueTextCount;
	static constexpr int kJudgementCount = 19;
	static const Judgement kJudgements[kJudgementCount];

	using SpliceCheck = std::function<void(CStringArray&, long, long, CPlateStressOut::Results&)>;

	CSpliceCheckResultDlg(CGeneralBaseStd* pStd, long nG, long nSp, CWnd* pParent = nullptr);
	void SetSplice(long nG, long nSp)
	{
		m_nG = nG;
		m_nSp = nSp;
	}
	void SetGirderSplice(long nG, long nSp) { SetSplice(nG, nSp); }
	// The report's splice check (the stress report unless given).
	void SetSpliceCheck(SpliceCheck fn) { m_fnCheck = std::move(fn); }

	// Runs the splice check and takes the values from its map and lines.
	void ReadCheckResult();
	// From (nLine, nPos) on: the text at or after character nPos of that
	// line or anywhere in a later line.  TRUE with the match's line and
	// character position.
	BOOL FindText(const CString& sText, long& nLine, long& nPos) const;
	void ShowValues();
	void ShowJudgement();
	void OnButtonTextOut();

	double GetValue(int nValue) const { return m_dValue[nValue]; }
	BOOL IsPositiveSection() const { return m_bPositive; }
	const CStringArray& GetLines() const { return m_arrLines; }
	CString GetCaptionText() const;
	// The text a value control shows; empty for a bolt row that is not there,
	// "-" for a figure resting on a flange's design force where the flange
	// has no allowable.
	CString GetValueText(UINT nID) const;
	// Whether a flange (0 upper, 1 lower) has a design stress: its grade
	// gives an allowable.
	BOOL HasDesignStress(int nFlange) const { return m_bDesign[nFlange] ? TRUE : FALSE; }
	// TRUE when a label can be judged: the report gave both its value and
	// its limit, and an allowable limit is above 0.
	BOOL IsJudged(UINT nID) const;
	// The judgement of a label: TRUE for O.K.; never O.K. when it cannot be
	// judged.
	BOOL IsOK(UINT nID) const;
	CLabelControl* GetJudgementLabel(UINT nID);

protected:
	BOOL OnInitDialog() override;
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	void RunCheck(CStringArray& arrLines, CPlateStressOut::Results& mapValues) const;
	// The number at nOffset characters from nPos of line nLine.
	double NumberAt(long nLine, long nPos, long nOffset) const;
	// Whether a number stands at nOffset from nPos (after blanks): the
	// listing prints "-" for a force it could not work out.
	BOOL IsNumberAt(long nLine, long nPos, long nOffset) const;
	// The number that ends, blanks aside, right before character nPos of
	// line nLine (0 when there is none): a bolt row's force stands before
	// its "N/EA" in a field as wide as the force needs.
	double NumberBefore(long nLine, long nPos) const;
	static void RegisterTemplate();
	// Whether a value rests on the design force of a flange without one.
	BOOL RestsOnMissingDesign(int nValue) const;

	CGeneralBaseStd* m_pStd;
	long m_nG;
	long m_nSp;
	SpliceCheck m_fnCheck;
	CStringArray m_arrLines;
	double m_dValue[kValueCount] = {};
	// Whether the report gave each value (a key of its map or a number beside
	// its marker).
	bool m_bHave[kValueCount] = {};
	// Whether each flange (upper, lower) has a design stress: the report
	// gave its allowable.
	bool m_bDesign[2] = {true, true};
	BOOL m_bPositive = FALSE;
	CLabelControl m_labels[kJudgementCount];
};
