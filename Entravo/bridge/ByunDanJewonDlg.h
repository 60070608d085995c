#pragma once
// Step 30009 "변단면 제원": per span, whether the girder depth varies and how:
// one of four shapes (1 haunched at both supports with a straight middle at
// H2, 2 one transition near the end support, 3 one near the start support,
// 4 two transitions meeting at H2 in the middle), its lengths and the curve
// of the transitions (circle, second-order or n-th order parabola).  The
// support heights come from step 30003; each span keeps its record in the
// bridge (type, curve, A, B, D, E, C), and the bridge's variable-depth
// switch is the check "변단면 처리".  The preview shows the centre-line
// girder over the span.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Gdi.h>

class CDararIzidurApp;
class CPlateBasicIndex;

class CByunDanJewonDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12017 };
	enum : UINT
	{
		IDC_TAB_JIGAN = 13096,
		IDC_BUTTON_TYPE4 = 14189,
		IDC_BUTTON_TYPE3 = 14190,
		IDC_BUTTON_TYPE2 = 14191,
		IDC_BUTTON_TYPE1 = 14192,
		IDC_CHECK_BYUNDAN = 14092,
		IDC_RADIO_CIRCLE = 13642,
		IDC_RADIO_PARABOLA2 = 13641,
		IDC_RADIO_PARABOLAN = 13640,
		IDC_TEXT_CURVE = 13183,
		IDC_GROUP_TYPE = 13145,
		IDC_GROUP_CURVE = 13167,
		IDC_GROUP_CURVEINFO = 13156
	};
	// The shape pictures of the type buttons 1 to 4 (224 x 40 pixels).
	static constexpr UINT kTypeBitmap[4] = {12239, 12238, 12237, 12236};

	explicit CByunDanJewonDlg(CWnd* pParent = nullptr);

	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void OnCursorChange(long nRow, long nCol) override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	void OnPreInitDialog() override;
	void OnButtonRecommend() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	void SetGridTitle(long nType);
	// Writes the type's computed length ("%.0lf") from the other lengths.
	void ComputeRemainingLength();
	void UpdateCurveInfo();
	void UpdateTypeControls(long nJigan);
	// The lengths of the dialog's type for the span, written to the bridge.
	void ApplyTypeDefaults(long nType);

	void OnButtonType(long nType);
	void OnCheckByunDan();
	void OnRadioCurve();
	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);

	// The support heights of the span (girder 0) and its length (mm).
	double GetHeightStt(long nJigan) const;
	double GetHeightEnd(long nJigan) const;
	double GetLengthJigan(long nJigan) const;
	// The value cell titled so in the grid; 0 when the type has no such column.
	double GetCell(const char* szTitle) const;
	// The grid's shape fits its span: no negative length, a haunch height.
	BOOL IsShapeInSpan() const;
	// Shortens the transitions of a default shape (type, span S, record
	// A, B, D, E, C) that is longer than its span.
	static void FitDefaultsToSpan(long nType, double S, double* v);
	void SetCell(const char* szTitle, double d);

	CGridCtrl& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_Tab; }
	long m_nCurJigan = 0;
	long m_nType = 0;
	// 0 circle, 1 second-order, 2 n-th order parabola; -1 none chosen.
	int m_nCurve = 0;
	int m_bCheck = 0;
	CString m_sCurveInfo;
	// The type button shown pressed (0 none).
	long m_nPressedType = 0;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void OnButtonType1() { OnButtonType(1); }
	void OnButtonType2() { OnButtonType(2); }
	void OnButtonType3() { OnButtonType(3); }
	void OnButtonType4() { OnButtonType(4); }
	CDararIzidurApp* Bridge() const;
	long QtyJigan() const;
	// The curve radios from m_nCurve and back.
	void ShowCurve();
	void ReadCurve();
	// The span's Bx range on the centre-line girder (null when missing).
	void GetJiganBx(long nJigan, CPlateBasicIndex*& pBxStt, CPlateBasicIndex*& pBxEnd) const;

	CXTTabCtrl m_Tab;
	CGridCtrl m_Grid;
	CXTPButton m_btnType[4];
	CBitmap m_Bitmap[4];
};
