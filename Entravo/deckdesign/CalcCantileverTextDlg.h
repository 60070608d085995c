#pragma once
// Steps 30035 "바닥판 작용하중 계산", 30037 "바닥판 슬래브 응력검토" and 30040
// "처짐 및 균열검토": the deck slab design's calculation texts, read-only.
// One family: a tab per deck region (left cantilever, right cantilever,
// central slab) and a rich edit holding the text of the selected region,
// written anew by the stress report writer on every fill.  The steps keep
// no data of their own.

#include "Entravo/deckdesign/DeckRegionTabDlg.h"

#include <Tabwerk/XvRichEdit.h>

class CGeneralBaseStd;
class CPlateStressOut;

class CCalcCantileverTextDlg : public CDeckRegionTabDlg
{
public:
	CCalcCantileverTextDlg(UINT nIDD, const char* pszCaption, UINT nTabID, UINT nRichID, CWnd* pParent = nullptr);

	void SetDataInit() override;
	void SetDataDefault() override {}
	void SetDataSave() override {}
	void DrawInputDavaroView(BOOL bZoomAll) override;

	// The central-slab tab is shown when the central slab is designed by the
	// strength method, or by the empirical method while one of the
	// cantilevers fails the empirical check.
	static BOOL HasCentralTab(CGeneralBaseStd* pStd);

	// ---- open for the tests ----------------------------------------------------------
	CXvRichEdit& GetRichEdit() { return m_richEdit; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	void OnPreInitDialog() override;
	// The text of region nTab, written into the pane.
	virtual void WriteText(CPlateStressOut& out, long nTab) = 0;
	// Whether the step may leave out the central-slab tab.
	virtual BOOL IsCentralTabOptional() const { return TRUE; }

	CXvRichEdit m_richEdit;
};

// 30035: the acting loads.  Opening the step has the deck design compute
// its loads, so the later deck steps and the report see current loads even
// when the user only passes through.
class CCalcCantileverLoadDlg : public CCalcCantileverTextDlg
{
public:
	enum { IDD = 12155 };
	enum : UINT
	{
		IDC_TAB = 13102,
		IDC_RICHEDIT = 13516
	};
	explicit CCalcCantileverLoadDlg(CWnd* pParent = nullptr);
	// The tendon switch as it was when the window opened.
	int m_bTendon = 0;

protected:
	void OnPreInitDialog() override;
	void WriteText(CPlateStressOut& out, long nTab) override;
};

// 30037: the slab stresses of a prestressed deck; all three tabs always.
class CCalcCantileverStressDlg : public CCalcCantileverTextDlg
{
public:
	enum { IDD = 12144 };
	enum : UINT
	{
		IDC_TAB = 13106,
		IDC_RICHEDIT = 13509
	};
	explicit CCalcCantileverStressDlg(CWnd* pParent = nullptr);
	// Valid with a transverse tendon layout; off it the step keeps its used
	// flag.
	BOOL IsValid() override;

protected:
	void OnPreInitDialog() override;
	void WriteText(CPlateStressOut& out, long nTab) override;
	BOOL IsCentralTabOptional() const override { return FALSE; }
};

// 30040: the deflection and crack checks.
class CCalcCantileverCrackDlg : public CCalcCantileverTextDlg
{
public:
	enum { IDD = 12156 };
	enum : UINT
	{
		IDC_TAB = 13107,
		IDC_RICHEDIT = 13512
	};
	explicit CCalcCantileverCrackDlg(CWnd* pParent = nullptr);
	// Valid without a transverse tendon layout, or on a plate-girder bridge.
	BOOL IsValid() override;

protected:
	void WriteText(CPlateStressOut& out, long nTab) override;
};
