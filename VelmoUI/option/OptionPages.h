#pragma once
// The pages of the drawing option sheet, in the sheet's order.  Each page's
// tree and grid tables are in the file named for it.

#include "VelmoUI/option/OptionPage.h"

// Sheet families, in the order of the shell's sheet titles.
enum EOptionFamily : long
{
	kFamilyNone = -1,
	kFamilyGirderGeneral = 0,
	kFamilyGirderDetail = 1,
	kFamilyHBracing = 2,
	kFamilySplice = 3,
	kFamilyCrossBeam = 4,
	kFamilyVBracing = 5,
	kFamilyEtcDetail = 6,
	kFamilySteelTable = 7,
	kFamilySummary = 8,
	kFamilyShoe = 9,
	kFamilyCamber = 10,
	kFamilyPaint = 11,
	kFamilyPlanGen = 12,
	kFamilyLineInfo = 13,
	kFamilySlabGen = 14,
	kFamilyTendon = 15,
	kFamilyDeckRebar = 16,
	kFamilyTUGirder = 17,
	kFamilyCount = 18
};

// General items: the frame file, texts, numbering and every family's
// drawing and title numbers; three grids, no tree.
class COptionGen : public COptionPage
{
public:
	enum { IDD = 3522 };
	COptionGen();
	CGridCtrl m_GridDrawingNo;
	CGridCtrl m_GridTitleNo;

	void InitGeneralGrid(BOOL bDefault);
	void InitDrawingNoGrid(BOOL bDefault);
	void InitTitleNoGrid(BOOL bDefault);

	BOOL OnInitDialog() override;
	void OnDefault() override;
	void OnOK() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL HasTree() const override { return FALSE; }
};

class COptionGeneral : public COptionPage
{
public:
	enum { IDD = 3515 };
	COptionGeneral();
};

// The dimension lines of the girder general and detail sheets: two trees
// (plan left, side view right), each of an upper and a lower group of 13
// bits of one 64-bit field.
class COptionDimPage : public COptionPage
{
public:
	COptionDimPage(UINT nIDD, int nIndex, long nFamily, BOOL bDetail);
	CXvOptions m_OptionsRight;
	CXvOptionsTreeCtrl m_ctlTreeRight;

	void InitOptionTree(BOOL bDefault) override;
	void OnDefault() override;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	BOOL HasGrid() const override { return FALSE; }
	void StoreTree() override;
	uint64_t COptionStd::*Field(int nGroup) const;
	uint64_t ResetValue(int nGroup) const;
	BOOL m_bDetail;
};

class COptionGeneralDim : public COptionDimPage
{
public:
	enum { IDD = 3514 };
	COptionGeneralDim();
};

class COptionDetailDim : public COptionDimPage
{
public:
	enum { IDD = 3517 };
	COptionDetailDim();
};

// Girder details: the cross-section item and the TU cross-section scale
// exist only on a TU girder bridge.
class COptionDetail : public COptionPage
{
public:
	enum { IDD = 3518 };
	COptionDetail();
	void InitOptionTree(BOOL bDefault) override;
	void InitOptionGrid(BOOL bDefault) override;

protected:
	void StoreTree() override;
	void StoreGrid() override;
	BOOL IsTU() const;
	// The scale rows the grid shows (8, or 9 with the TU cross section).
	int m_nScaleRows = 9;
};

class COptionSplice : public COptionPage
{
public:
	enum { IDD = 3506 };
	COptionSplice();
};

class COptionCrossBeam : public COptionPage
{
public:
	enum { IDD = 3509 };
	COptionCrossBeam();

protected:
	void OnStored() override;
	// "기본값" makes the scale list the page's sixteen rows again.
	void ResetGridExtra(COptionStd& opt) override;
};

class COptionHBracing : public COptionPage
{
public:
	enum { IDD = 3513 };
	COptionHBracing();
};

class COptionVBracing : public COptionPage
{
public:
	enum { IDD = 3502 };
	COptionVBracing();

protected:
	// The scale list is the page's eight rows, an older file's surplus
	// entries dropped.
	void OnStored() override;
	void ResetGridExtra(COptionStd& opt) override;
};

class COptionBMPage : public COptionPage
{
public:
	enum { IDD = 3521 };
	COptionBMPage();
	void OnDefault() override;
};

class COptionShoe : public COptionPage
{
public:
	enum { IDD = 3508 };
	COptionShoe();
};

class COptionCamber : public COptionPage
{
public:
	enum { IDD = 3520 };
	COptionCamber();
};

// Binds no control and writes nothing but its place in the sheet.
class COptionEtcDetail : public COptionPage
{
public:
	enum { IDD = 3516 };
	COptionEtcDetail();
	BOOL OnInitDialog() override;
	void OnDefault() override {}
	void OnOK() override;

protected:
	BOOL HasTree() const override { return FALSE; }
	BOOL HasGrid() const override { return FALSE; }
};

class COptionSummary : public COptionPage
{
public:
	enum { IDD = 3505 };
	COptionSummary();
};

class COptionPlanGen : public COptionPage
{
public:
	enum { IDD = 3510 };
	COptionPlanGen();
};

class COptionLineInfo : public COptionPage
{
public:
	enum { IDD = 3512 };
	COptionLineInfo();
};

class COptionPaint : public COptionPage
{
public:
	enum { IDD = 3511 };
	COptionPaint();

protected:
	void ResetGridExtra(COptionStd& opt) override;
};

class COptionSlabGen : public COptionPage
{
public:
	enum { IDD = 3507 };
	COptionSlabGen();

protected:
	void ResetGridExtra(COptionStd& opt) override;
};

class COptionTendon : public COptionPage
{
public:
	enum { IDD = 3504 };
	COptionTendon();
};

class COptionDeckRebar : public COptionPage
{
public:
	enum { IDD = 3519 };
	COptionDeckRebar();

protected:
	void ResetGridExtra(COptionStd& opt) override;
	int ValueColumnWidth(int nClientWidth) const override { return nClientWidth / 3 - 20; }
};

class COptionTUGirder : public COptionPage
{
public:
	enum { IDD = 3503 };
	COptionTUGirder();
};
