#include "Entravo/deckrebar/DeckStepCommon.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
BOOL IsRebarJewonUsed(const CGeneralBaseStd* pStd)
{
	const CGeneralBaseDlg* pDlg = pStd->GetDlgOfMenuID(CDeckStepCommon::kRebarJewonMenuID);
	return pDlg != nullptr && pDlg->IsUsedFlag();
}
}  // namespace

CRimvoData* CDeckStepCommon::GetDeckData(const CGeneralBaseStd* pStd)
{
	if (pStd == nullptr)
		return nullptr;
	if (pStd->m_pDeckData != nullptr)
		return pStd->m_pDeckData;
	return pStd->GetDataManage() != nullptr ? pStd->GetDataManage()->GetDeckData() : nullptr;
}

BOOL CDeckStepCommon::IsRemakeJewon(const CGeneralBaseStd* pStd)
{
	const CRimvoData* pDeck = GetDeckData(pStd);
	return pDeck != nullptr && pDeck->m_bAutoRebarJewon && IsRebarJewonUsed(pStd);
}

BOOL CDeckStepCommon::IsShowMark(const CGeneralBaseStd* pStd)
{
	const CRimvoData* pDeck = GetDeckData(pStd);
	return pDeck != nullptr && pDeck->m_bShowRebarMark && IsRebarJewonUsed(pStd);
}

CString CDeckStepCommon::GetRebarName(double dDia, double dFyStored)
{
	CString sz;
	sz.Format("%s%.0f", dFyStored * 100.0 >= kFyHighStrength ? "H" : "D", dDia);
	return sz;
}

BOOL CDeckStepCommon::ReadDiaFromName(const CString& szName, double& dDia)
{
	const std::string& s = szName.str();
	size_t i = 0;
	while (i < s.size() && std::isspace((unsigned char)s[i]))
		++i;
	while (i < s.size() && std::isalpha((unsigned char)s[i]))
		++i;
	if (i >= s.size() || !(std::isdigit((unsigned char)s[i]) || s[i] == '.'))
		return FALSE;
	const char* pBegin = s.c_str() + i;
	char* pEnd = nullptr;
	const double d = std::strtod(pBegin, &pEnd);
	if (pEnd == pBegin)
		return FALSE;
	while (*pEnd != '\0' && std::isspace((unsigned char)*pEnd))
		++pEnd;
	if (*pEnd != '\0' || !std::isfinite(d) || d <= 0.0)
		return FALSE;
	dDia = d;
	return TRUE;
}
