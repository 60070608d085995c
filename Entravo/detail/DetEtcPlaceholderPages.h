#pragma once
// The bearing, shoring-ring and slab-anchor pages of the other-detail step
// as they stand until their own work comes: each has its template and an
// empty grid and keeps the page contract.  The bearing page's three
// apply-to-all commands ask their question and copy nothing yet.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvGrid/GridCtrl.h>

class CDetEmptyGridPage : public CDetEtcPage
{
public:
	CDetEmptyGridPage(UINT nIDD, CGeneralBaseStd* pStd, CWnd* pDialog);
	void OnPreInitDialog() override;
	void SetDataInit() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	CGridCtrl& GetGrid() { return m_Grid; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;

private:
	CGridCtrl m_Grid;
};

class CDetShoePage : public CDetEmptyGridPage
{
public:
	enum { IDD = 12079 };
	CDetShoePage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEmptyGridPage(IDD, pStd, pDialog) {}
	void ApplyIdentityAllgirder() override { AskAndRefresh(); }
	void ApplyIdentityPart() override { AskAndRefresh(); }
	void ApplyIdentityAlljijum() override { AskAndRefresh(); }

private:
	void AskAndRefresh();
};

class CDetShoringRingPage : public CDetEmptyGridPage
{
public:
	enum { IDD = 12074 };
	CDetShoringRingPage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEmptyGridPage(IDD, pStd, pDialog) {}
};

class CDetSlabAnchorPage : public CDetEmptyGridPage
{
public:
	enum { IDD = 12073 };
	CDetSlabAnchorPage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEmptyGridPage(IDD, pStd, pDialog) {}
};
