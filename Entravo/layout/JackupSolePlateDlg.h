#pragma once
// "잭업 솔플레이트 제원": the sole plates under the jacks, before and after
// every support: distance L from the support, H, W and the thickness T at
// the middle, with the thicknesses T1 and T2 at the plate's ends from the
// longitudinal grade.  Every change is written to the bridge at once.

#include "Entravo/framework/GridPopupDlg.h"

class CDararIzidurApp;

class CJackupSolePlateDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12043 };
	enum : UINT
	{
		IDC_CHECK_NOSOLE = 14093,
		IDC_BUTTON_DEFAULT = 14265,
		IDC_BUTTON_APPLY = 50003
	};
	// Grid columns.
	enum { kColGrade = 2, kColL = 3, kColH = 4, kColW = 5, kColT1 = 6, kColT = 7, kColT2 = 8, kCols = 9 };

	explicit CJackupSolePlateDlg(CDararIzidurApp* pBridge, CWnd* pParent = nullptr);

	// The bridge's stored sole-plate values of a support and side (0 before,
	// 1 after): L, H, W and T.
	static double GetSoleL(const CDararIzidurApp* pBridge, long nJijum, long nSide);
	static double GetSoleH(const CDararIzidurApp* pBridge, long nJijum, long nSide);
	static double GetSoleW(const CDararIzidurApp* pBridge, long nJijum, long nSide);
	static double GetSoleT(const CDararIzidurApp* pBridge, long nJijum, long nSide);
	static BOOL IsNoSolePlate(const CDararIzidurApp* pBridge);

	void OnCheckNoSole();
	void OnButtonDefault();
	void OnButtonApply() {}
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void SetDataDefault();
	void SetDataInit();
	void SaveSolePlate();

	int m_bNoSolePlate = 1;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL OnInitDialog() override;

	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	// T1 and T2 of a row from its W and T and the grade (%) at the plate:
	// *pGrade where given, else the grade the row shows.
	void SetThickEnds(int nRow, const double* pGrade = nullptr);
	// The longitudinal grade (%) at the plate L from the support on that side.
	double GradeAt(long nJijum, long nSide, double dL) const;
	CDararIzidurApp* m_pBridge;
};
