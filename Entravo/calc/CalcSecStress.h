#pragma once
// Step 30049 "단면응력검토": once the frame results are read, the flange
// stresses, the shear stress, the combined ratios and the resisting moment
// of every girder element at five points along it become the element
// results of the section-stress model of the calculation manager, and the
// frame view shows one of them at a time as a flat contour.  The step also
// holds the design switch "upper-flange local buckling sufficiently
// prevented" (shown for TU-girder bridges only, always kept).

#include "Entravo/framework/GeneralBaseDlg.h"

#include <mfcwnd/Controls.h>

#include <array>
#include <vector>

class CCalcData;
class CFEMManage;
class CVelmoCalcStd;

class CCalcSecStress : public CGeneralBaseDlg
{
public:
	enum { IDD = 12133 };
	enum : UINT
	{
		IDC_BUTTON_CALC = 14300,
		IDC_CHECK_BUCKLING = 14170,
		IDC_CHECK_SHOW = 14089,
		IDC_GROUP_TYPE = 13272,
		IDC_RADIO_UPPER = 13568,
		IDC_RADIO_LOWER = 13616,
		IDC_RADIO_SHEAR = 13589,
		IDC_RADIO_UPPER_RATIO = 13569,
		IDC_RADIO_LOWER_RATIO = 13617,
		IDC_RADIO_MOMENT = 13633
	};
	// Stress types: the radio index and the value column the view shows.
	enum { kUpper, kLower, kShear, kUpperRatio, kLowerRatio, kResistMoment };
	static constexpr int kPoints = 5;
	static constexpr const char* kNoResults =
	    "모델링 결과값을 읽지 않았습니다.\n[모델링결과]다이얼로그에서 SAP자동실행이나 파일읽기를 하십시오";
	// One element's rows: ratio, σu, σl, τ, ru, rl, factor × moment.
	using Rows = std::array<std::array<double, 7>, kPoints>;

	CCalcSecStress();
	~CCalcSecStress() override;

	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// Button 14300: the section stress calculation.  FALSE (with the message)
	// when no frame results are read; the model before is then kept.
	BOOL OnButtonCalc();
	void OnCheckBuckling();
	void OnStressType();

	// The rows of every element of the frame model in list order; empty
	// rows for the elements that are not girder elements.  The section-stress
	// model is not touched.
	std::vector<Rows> ComputeRows(std::vector<bool>& arrGirder);
	// What the last ComputeRows could not work out: the points without a
	// resisting moment (no stress-ratio factor: flanges without a grade),
	// with the first of them and the reason; empty when every point has one.
	// The calculation leaves it on the status line.
	const CString& GetResistFault() const { return m_strResistFault; }

	int GetStressType() const { return m_nStressType; }
	int GetBuckling() const { return m_bBuckling; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CVelmoCalcStd* CalcStd() const;
	// A model with the joints and elements of the bridge, unit "KN", the
	// header codes 0 and no case names.
	void SetUpModel(CFEMManage* pFEM);
	void Status(const CString& sz, int nPos, BOOL bShow, int nMax = -1);

	CButton m_btnCalc;
	int m_bBuckling = 0;
	int m_bShowStress = 1;
	int m_nStressType = 0;
	CString m_strResistFault;
};
