#pragma once
// Step 30024 "수직보강재 상세": the plates of the intermediate vertical
// stiffeners.  A position is the n-th vertical stiffener of a girder; the
// grid shows that position on every girder, one row per girder (width,
// thickness, G and H of each web face, and vT, vH of a horizontal-bracing
// gusset standing there).  Saving also records on which face of each web
// the stiffeners stand, the default side of the horizontal-stiffener step.
// Representative sections and one-sided placement set every stiffener at
// once (VStiffRepresentative.cpp).

#include "Entravo/detail/DetGirderRowsDlg.h"

class CPlateBasicIndex;
class CVStiff;
class CHBracingGusset;

class CDetVStiffJewonDlg : public CDetGirderRowsDlg
{
public:
	enum { IDD = 12064 };
	enum : UINT
	{
		IDC_COMBO_POSITION = 14030,
		IDC_STATIC_STATION = 13204,
		IDC_CHECK_ONESIDE = 14088,
		IDC_RADIO_LEFT = 13623,
		IDC_RADIO_RIGHT = 13594,
		IDC_RADIO_SYMMETRIC = 13578,
		IDC_CHECK_RING_UPPER = 14156,
		IDC_CHECK_RING_LOWER = 14157,
		IDC_BUTTON_DESIGN_CHECK = 14287,
		IDC_BUTTON_CURVE_H = 14313,
		IDC_BUTTON_REPRESENTATIVE = 14270,
		IDC_BUTTON_SAME_ALL_GIRDER = 14272,
		IDC_BUTTON_SAME_ALL_VSTIFF = 14271,
		IDC_BUTTON_INPUT_DONE = 13053
	};
	static constexpr int kCols = 11;
	// One-sided arrangements of the stiffener faces.
	enum Arrangement { kBothFaces = 0, kLeftFace = 1, kRightFace = 2 };

	CDetVStiffJewonDlg();
	~CDetVStiffJewonDlg() override;

	// ---- step operations ----------------------------------------------------------
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	void OnPreInitDialog() override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnButtonRecommend() override;
	void OnButtonNext() override;
	void OnButtonPrev() override;

	// The position list built from the first girder.
	void InitPositionCombo();
	// The i-th BX_VSTIFF Bx of girder nG, or null.
	CPlateBasicIndex* GetVStiffBx(long nG, long nPos) const;
	// The stiffener record at the i-th BX_VSTIFF Bx of girder nG, or null.
	CVStiff* GetVStiff(long nG, long nPos) const;
	// The default plates of a stiffener on a girder of height H (mm).
	void SetDefaultDimensions(CVStiff* pVStiff, double H) const;

	void OnSelchangePosition();
	void OnButtonSameAllGirder();
	void OnButtonSameAllVStiff();
	void OnButtonInputDone();
	void OnButtonDesignCheck();
	void OnCheckRingUpper();
	void OnCheckRingLower();
	LRESULT OnPickVStiff(WPARAM wParam, LPARAM lParam);

	// ---- representative sections and one-sided placement ----------------------------
	// Defaults of the bridge's representative values where they are 0.
	void SetRepresentativeDefaults();
	// The Bx lies in the negative-moment zone of its girder.
	BOOL IsNegativeZone(CPlateBasicIndex* pBx) const;
	// Writes an arrangement to every vertical stiffener of every girder;
	// kRightFace/kLeftFace by girder index when bSymmetric.
	void WriteArrangement(Arrangement nArr, BOOL bSymmetric = FALSE);
	// The controls from the bridge's one-sided mode.
	void SetOneSidedControls();
	// The chosen one-sided placement (or both faces), with a redraw.
	void ApplyOneSided(BOOL bRedraw);
	void OnCheckOneSided();
	void OnRadioLeft();
	void OnRadioRight();
	void OnRadioSymmetric();
	void OnButtonRepresentative();

	// The selected entry of the step's position list; the camber step puts
	// it back to the first when it moves back here.
	long m_nCurPos = 0;
	int m_bOneSided = 0;
	int m_nOneSidedMode = -1;
	int m_bRingUpper = 0;
	int m_bRingLower = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	BOOL IsEditAccepted(NMHDR* pNotifyStruct) override;
	void OnGirderChosen() override;
	void RefreshPosition();
	void SetRingChecks();
	// A box of the step was clicked: its value read, a shoring-ring box's
	// (nRing 0 upper, 1 lower; pbRing its value) kept on the current
	// stiffener, and the preview drawn again.
	void OnCheckBox(int nRing, const int* pbRing);
	void OnRadio(int nMode);
	BOOL AskOverwrite(const char* pszCaption) const;
	// The focus stiffener and its bracing gusset as the source of a copy to
	// others, once the person agrees to overwrite them; a null stiffener
	// otherwise.
	struct CopySource
	{
		CVStiff* pVStiff = nullptr;
		const CHBracingGusset* pGusset = nullptr;
	};
	CopySource AskCopySource() const;
};
