#include "Entravo/detail/SpliceCheckResultDlg.h"

#include "Entravo/detail/FrameResults.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/design/JointDesignStress.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/DialogTemplate.h>

#include <QString>

#include <algorithm>
#include <cstdlib>

using V = CSpliceCheckResultDlg;

namespace SpliceCheckLayout
{
// Markers of the report's lines and the character offsets of the numbers
// they stand by.
const char* const kSectionMark = "검토단면 :";
const char* const kPositiveMark = "정";
const char* const kRowMark = "열 :";
const char* const kRowForceMark = "N/EA";
const char* const kShearMark = "ρs =";
const char* const kShearForceMark = "EA  =";
constexpr long kShearForceAfter = 7;
const char* const kComposeMark = "√( ρP²+ ρs ²)";
const char* const kComposeForceMark = ") =";
constexpr long kComposeForceAfter = 5;
const char* const kPlateStressMark = "f sa";
constexpr long kPlateStressBefore = 16;

// One line of the dialog: label, value text, unit and judgement.
struct SpliceCheckResultRow
{
	const char* label;
	UINT nLabelID;
	UINT nValueID;
	const char* unit;
	UINT nUnitID;
	UINT nJudgeID;
};
struct Group
{
	const char* title;
	int x;      // left edge, dialog units
	int y;      // top of the title
	int label;  // width of the labels
	const SpliceCheckResultRow* rows;
	int nRows;
};
constexpr UINT kSpliceCheckResultNone = (UINT)-1;
const SpliceCheckResultRow kUpperRows[] = {{"    상부플랜지최대응력", kSpliceCheckResultNone, 13077, "MPa", kSpliceCheckResultNone, 0},
                          {"1. 필요 볼트 수    ", kSpliceCheckResultNone, 13082, "EA", kSpliceCheckResultNone, 13080},
                          {"    사용 볼트 수         ", kSpliceCheckResultNone, 13081, "EA", kSpliceCheckResultNone, 0},
                          {"2. 이음판 필요 단면적  ", kSpliceCheckResultNone, 13076, "mm²", kSpliceCheckResultNone, 13072},
                          {"    이음판 사용 단면적  ", kSpliceCheckResultNone, 13073, "mm²", kSpliceCheckResultNone, 0},
                          {"3. 이음판 허용응력    ", kSpliceCheckResultNone, 13078, "MPa", kSpliceCheckResultNone, 13070},
                          {"    이음판 응력  ", kSpliceCheckResultNone, 13071, "MPa", kSpliceCheckResultNone, 0},
                          {"4. 볼트의 허용 전단력", kSpliceCheckResultNone, 13079, "N/EA", kSpliceCheckResultNone, 13074},
                          {"    볼트의 합성응력", kSpliceCheckResultNone, 13075, "N/EA", kSpliceCheckResultNone, 0}};
const SpliceCheckResultRow kLowerRows[] = {{"    하부플랜지최대응력", kSpliceCheckResultNone, 13694, "MPa", kSpliceCheckResultNone, 0},
                          {"1. 필요 볼트 수    ", kSpliceCheckResultNone, 13699, "EA", kSpliceCheckResultNone, 13697},
                          {"    사용 볼트 수        ", kSpliceCheckResultNone, 13698, "EA", kSpliceCheckResultNone, 0},
                          {"2. 이음판 필요 단면적   ", kSpliceCheckResultNone, 13693, "mm²", kSpliceCheckResultNone, 13689},
                          {"    이음판 사용 단면적", kSpliceCheckResultNone, 13690, "mm²", kSpliceCheckResultNone, 0},
                          {"3. 이음판 허용응력 ", kSpliceCheckResultNone, 13695, "MPa", kSpliceCheckResultNone, 13687},
                          {"    이음판 응력 ", kSpliceCheckResultNone, 13688, "MPa", kSpliceCheckResultNone, 0},
                          {"4. 볼트의 허용 전단력", kSpliceCheckResultNone, 13696, "N/EA", kSpliceCheckResultNone, 13691},
                          {"    볼트의 합성응력", kSpliceCheckResultNone, 13692, "N/EA", kSpliceCheckResultNone, 0}};
const SpliceCheckResultRow kWebRows[] = {{"   볼트 1개의 허용 전단력  ", kSpliceCheckResultNone, 13031, "N/EA", kSpliceCheckResultNone, 0},
                        {"     제1열 볼트의 작용 전단력", 13028, 13048, "N/EA", 13022, 13047},
                        {"     제2열 볼트의 작용 전단력", 13027, 13046, "N/EA", 13021, 13045},
                        {"     제3열 볼트의 작용 전단력", 13026, 13044, "N/EA", 13020, 13043},
                        {"     제4열 볼트의 작용 전단력", 13025, 13042, "N/EA", 13019, 13041},
                        {"     제5열 볼트의 작용 전단력", 13024, 13040, "N/EA", 13018, 13039},
                        {"     제6열 볼트의 작용 전단력", 13023, 13038, "N/EA", 13017, 13037},
                        {"2. 전단에 의한 볼트의 전단력", kSpliceCheckResultNone, 13030, "N/EA", kSpliceCheckResultNone, 13029},
                        {"3. 합성작용에 의한 볼트 전단력", kSpliceCheckResultNone, 13033, "N/EA", kSpliceCheckResultNone, 13032},
                        {"4. 이음판의 허용응력    ", kSpliceCheckResultNone, 13034, "MPa", kSpliceCheckResultNone, 0},
                        {"    상부 이음판의 작용 응력     ", kSpliceCheckResultNone, 13016, "MPa", kSpliceCheckResultNone, 13015},
                        {"    하부 이음판의 작용 응력    ", kSpliceCheckResultNone, 13036, "MPa", kSpliceCheckResultNone, 13035}};
const SpliceCheckResultRow kTensionRows[] = {{"인장부 플랜지 모재 허용응력", kSpliceCheckResultNone, 13799, "MPa", kSpliceCheckResultNone, 0},
                            {"인장부 플랜지 모재 작용응력 ", kSpliceCheckResultNone, 13798, "MPa", kSpliceCheckResultNone, 13797}};
constexpr int kSpliceCheckResultRowHeight = 11;
const Group kSpliceCheckResultGroups[] = {{"◈ 상부 현장이음 해석 결과", 4, 4, 96, kUpperRows, 9},
                         {"◈  하부 현장이음 해석 결과", 4, 122, 96, kLowerRows, 9},
                         {"◈  복부판 현장이음 해석 결과", 190, 4, 110, kWebRows, 12},
                         {"◈ 인장부 플랜지 모재 응력검토", 190, 155, 110, kTensionRows, 2}};
constexpr int kSpliceCheckResultValueWidth = 36, kUnitWidth = 20, kJudgeWidth = 18;
}
using namespace SpliceCheckLayout;

const CSpliceCheckResultDlg::ValueText CSpliceCheckResultDlg::kValueTexts[] = {
    {13077, V::kSu, "%.1f"},           {13082, V::kReqBoltUp, "%.1f"},     {13081, V::kUseBoltUp, "%g"},
    {13076, V::kReqAreaUp, "%.2f"},    {13073, V::kUseAreaUp, "%.2f"},     {13078, V::kSafu, "%.2f"},
    {13071, V::kStressUp, "%.2f"},     {13079, V::kBoltAllow, "%.2f"},     {13075, V::kBoltActUp, "%.2f"},
    {13694, V::kSl, "%.1f"},           {13699, V::kReqBoltDn, "%.1f"},     {13698, V::kUseBoltDn, "%g"},
    {13693, V::kReqAreaDn, "%.2f"},    {13690, V::kUseAreaDn, "%.2f"},     {13695, V::kSafl, "%.2f"},
    {13688, V::kStressDn, "%.2f"},     {13696, V::kBoltAllow, "%.2f"},     {13692, V::kBoltActDn, "%.2f"},
    {13031, V::kBoltAllow, "%.2f"},    {13048, V::kRow1, "%.2f"},          {13046, V::kRow1 + 1, "%.2f"},
    {13044, V::kRow1 + 2, "%.2f"},     {13042, V::kRow1 + 3, "%.2f"},      {13040, V::kRow1 + 4, "%.2f"},
    {13038, V::kRow1 + 5, "%.2f"},     {13030, V::kShearBolt, "%.2f"},     {13033, V::kComposeBolt, "%.2f"},
    {13034, V::kSaw, "%.2f"},         {13016, V::kWebStressUp, "%.2f"},   {13036, V::kWebStressDn, "%.2f"},
    {13799, V::kTensionAllow, "%.2f"},         {13798, V::kTensionFlange, "%.2f"}};
const int CSpliceCheckResultDlg::kValueTextCount = (int)(sizeof(kValueTexts) / sizeof(kValueTexts[0]));

namespace SpliceCheckLayout
{
// The values of each flange (upper, lower) that rest on its design force:
// the bolts needed, the plates' area needed, the plates' stress and the
// force per bolt.  The tension flange's base metal stress rests on it too.
constexpr int kOnDesignForce[2][4] = {{V::kReqBoltUp, V::kReqAreaUp, V::kStressUp, V::kBoltActUp},
                                      {V::kReqBoltDn, V::kReqAreaDn, V::kStressDn, V::kBoltActDn}};
const char* const kFlangeAllowKeys[2] = {"FLANGE_ALLOW_UP", "FLANGE_ALLOW_DN"};
const char* const kNoDesignText = "-";
}

// A value at its limit is O.K. (a bolt may carry its allowable force ρa,
// a plate its allowable stress): N.G. only above it.
const CSpliceCheckResultDlg::Judgement CSpliceCheckResultDlg::kJudgements[kJudgementCount] = {
    {13080, V::kReqBoltUp, V::kUseBoltUp},  {13072, V::kReqAreaUp, V::kUseAreaUp},
    {13070, V::kStressUp, V::kSafu},        {13074, V::kBoltActUp, V::kBoltAllow},
    {13697, V::kReqBoltDn, V::kUseBoltDn},  {13689, V::kReqAreaDn, V::kUseAreaDn},
    {13687, V::kStressDn, V::kSafl},        {13691, V::kBoltActDn, V::kBoltAllow},
    {13047, V::kRow1, V::kBoltAllow},       {13045, V::kRow1 + 1, V::kBoltAllow},
    {13043, V::kRow1 + 2, V::kBoltAllow},   {13041, V::kRow1 + 3, V::kBoltAllow},
    {13039, V::kRow1 + 4, V::kBoltAllow},   {13037, V::kRow1 + 5, V::kBoltAllow},
    {13029, V::kShearBolt, V::kBoltAllow},  {13032, V::kComposeBolt, V::kBoltAllow},
    {13015, V::kWebStressUp, V::kSaw},      {13035, V::kWebStressDn, V::kSaw},
    {13797, V::kTensionFlange, V::kTensionAllow}};

BEGIN_MESSAGE_MAP(CSpliceCheckResultDlg, CDialog)
ON_BN_CLICKED(CSpliceCheckResultDlg::IDC_BUTTON_TEXTOUT, &CSpliceCheckResultDlg::OnButtonTextOut)
END_MESSAGE_MAP()

void CSpliceCheckResultDlg::RegisterTemplate()
{
	std::vector<CDlgItemTemplate> items;
	for (const Group& g : kSpliceCheckResultGroups)
	{
		items.push_back({kSpliceCheckResultNone, "LTEXT", g.title, g.x, g.y, 180, 9, 0});
		for (int i = 0; i < g.nRows; ++i)
		{
			const SpliceCheckResultRow& r = g.rows[i];
			const int y = g.y + 12 + i * kSpliceCheckResultRowHeight;
			const int xValue = g.x + g.label, xUnit = xValue + kSpliceCheckResultValueWidth + 2, xJudge = xUnit + kUnitWidth;
			items.push_back({r.nLabelID, "LTEXT", r.label, g.x, y, g.label, 9, 0});
			items.push_back({r.nValueID, "RTEXT", "", xValue, y, kSpliceCheckResultValueWidth, 9, 0});
			items.push_back({r.nUnitID, "LTEXT", r.unit, xUnit, y, kUnitWidth, 9, 0});
			if (r.nJudgeID != 0)
				items.push_back({r.nJudgeID, "Forms.Label.1", "", xJudge, y, kJudgeWidth, 9, 0});
		}
	}
	items.push_back({IDC_BUTTON_EXCEL, "PUSHBUTTON", "EXCEL 출력", 120, 236, 55, 14, WS_TABSTOP});
	items.push_back({IDC_BUTTON_PRINT, "PUSHBUTTON", "인  쇄", 180, 236, 50, 14, WS_TABSTOP});
	items.push_back({IDC_BUTTON_TEXTOUT, "PUSHBUTTON", "TEXT 출력", 250, 236, 55, 14, WS_TABSTOP});
	items.push_back({IDOK, "DEFPUSHBUTTON", "닫기", 315, 236, 55, 14, WS_TABSTOP});
	AfxRegisterTemplateOnce(IDD, " 현장이음 해석 결과", 377, 256, std::move(items));
}

CSpliceCheckResultDlg::CSpliceCheckResultDlg(CGeneralBaseStd* pStd, long nG, long nSp, CWnd* pParent)
    : CDialog(IDD, pParent), m_pStd(pStd), m_nG(nG), m_nSp(nSp)
{
	RegisterTemplate();
}

void CSpliceCheckResultDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	for (int i = 0; i < kJudgementCount; ++i)
		DDX_Control(pDX, (int)kJudgements[i].nID, m_labels[i]);
}

CString CSpliceCheckResultDlg::GetCaptionText() const
{
	CString s;
	s.Format("현장 이음 [SP%d] 해석 결과", (int)m_nSp + 1);
	return s;
}

void CSpliceCheckResultDlg::RunCheck(CStringArray& arrLines, CPlateStressOut::Results& mapValues) const
{
	if (m_fnCheck)
		m_fnCheck(arrLines, m_nG, m_nSp, mapValues);
	else
	{
		CPlateStressOut out(m_pStd);
		out.SpliceCheckOutput(arrLines, m_nG, m_nSp, mapValues);
	}
}

BOOL CSpliceCheckResultDlg::FindText(const CString& sText, long& nLine, long& nPos) const
{
	const QString needle = QString::fromUtf8((LPCTSTR)sText);
	for (long i = nLine < 0 ? 0 : nLine; i < (long)m_arrLines.GetSize(); ++i)
	{
		const QString line = QString::fromUtf8((LPCTSTR)m_arrLines[i]);
		const long from = i == nLine ? nPos : 0;
		const long at = from <= line.size() ? (long)line.indexOf(needle, (qsizetype)from) : -1;
		if (at >= 0)
		{
			nLine = i;
			nPos = at;
			return TRUE;
		}
	}
	return FALSE;
}

double CSpliceCheckResultDlg::NumberAt(long nLine, long nPos, long nOffset) const
{
	if (nLine < 0 || nLine >= (long)m_arrLines.GetSize())
		return 0.0;
	const QString line = QString::fromUtf8((LPCTSTR)m_arrLines[nLine]);
	const long at = std::max(0L, nPos + nOffset);
	if (at >= line.size())
		return 0.0;
	return std::atof(line.mid((qsizetype)at).toUtf8().constData());
}

BOOL CSpliceCheckResultDlg::IsNumberAt(long nLine, long nPos, long nOffset) const
{
	if (nLine < 0 || nLine >= (long)m_arrLines.GetSize())
		return FALSE;
	const QString line = QString::fromUtf8((LPCTSTR)m_arrLines[nLine]);
	qsizetype at = std::max(0L, nPos + nOffset);
	while (at < line.size() && line[at].isSpace())
		++at;
	if (at < line.size() && (line[at] == '-' || line[at] == '+'))
		++at;
	if (at < line.size() && line[at] == '.')
		++at;
	return at < line.size() && line[at].isDigit() ? TRUE : FALSE;
}

double CSpliceCheckResultDlg::NumberBefore(long nLine, long nPos) const
{
	if (nLine < 0 || nLine >= (long)m_arrLines.GetSize())
		return 0.0;
	const QString line = QString::fromUtf8((LPCTSTR)m_arrLines[nLine]);
	qsizetype at = std::min<qsizetype>(nPos, line.size());
	while (at > 0 && line[at - 1].isSpace())
		--at;
	const qsizetype end = at;
	auto isNumberChar = [](QChar c) { return c.isDigit() || c == '.' || c == '-' || c == '+'; };
	while (at > 0 && isNumberChar(line[at - 1]))
		--at;
	return at < end ? std::atof(line.mid(at, end - at).toUtf8().constData()) : 0.0;
}

void CSpliceCheckResultDlg::ReadCheckResult()
{
	for (double& d : m_dValue)
		d = 0.0;
	for (bool& b : m_bHave)
		b = false;
	for (bool& b : m_bDesign)
		b = true;
	m_bPositive = FALSE;
	m_arrLines.RemoveAll();
	CPlateStressOut::Results map;
	RunCheck(m_arrLines, map);
	long nSecLine = 0, nSecPos = 0;
	if (!FindText(kSectionMark, nSecLine, nSecPos))
		return;
	m_bPositive = m_arrLines[nSecLine].Find(kPositiveMark) >= 0;
	auto mapValue = [&map](const char* key) { return CPlateStressOut::Value(map, key); };
	auto take = [&](int nValue, const char* key) {
		m_dValue[nValue] = mapValue(key);
		m_bHave[nValue] = map.count(key) > 0;
	};
	take(kSafu, "Safu");
	take(kBoltAllow, "BOLT_ALLOW_STRESS");
	take(kSu, "Su");
	take(kStressUp, "SPLICE_STRESS_UP");
	take(kReqBoltUp, "REQ_BOLTSU_UP");
	take(kUseBoltUp, "USE_BOLTSU_UP");
	// "USE_AS_*" holds the area the splice plates need, "REQ_AS_*" the net
	// area they have.
	take(kUseAreaUp, "REQ_AS_UP");
	take(kReqAreaUp, "USE_AS_UP");
	take(kBoltActUp, "BOLT_ACTING_STRESS_UP");
	take(kSl, "Sl");
	take(kStressDn, "SPLICE_STRESS_DN");
	take(kReqBoltDn, "REQ_BOLTSU_DN");
	take(kUseBoltDn, "USE_BOLTSU_DN");
	take(kUseAreaDn, "REQ_AS_DN");
	take(kReqAreaDn, "USE_AS_DN");
	take(kBoltActDn, "BOLT_ACTING_STRESS_DN");
	take(kTensionFlange, m_bPositive ? "인장모재작용응력_DN" : "인장모재작용응력_UP");
	// Each plate is held to its own steel, as the listing checks it: the
	// lower splice plates to the lower flange's allowable, the web splice
	// plates to the web's.
	take(kSafl, "Safl");
	// The web splice plates' allowable as the listing's web check compares
	// them with it.
	take(kSaw, "WEB_ALLOW_STRESS");
	// The tension flange's base metal (the lower flange under a positive
	// moment) to the flange's own allowable at the flange's thickness: a
	// flange thicker than its splice plates lies in a lower thickness band.
	take(kTensionAllow, m_bPositive ? "인장모재허용응력_DN" : "인장모재허용응력_UP");
	// A flange whose grade gives no allowable has no design stress (a joint
	// is designed for at least 75 % of the member's allowable, 도로교설계기준
	// 3.5.1.1): the listing writes 0 for every figure resting on the design
	// force.  Those figures are missing and their checks fail, as the
	// listing, the check list and the report's chapter judge them, instead
	// of 0 bolts needed and 0 N per bolt passing.  A report that does not
	// give the flange's allowable gives no design stress either.
	for (int f = 0; f < 2; ++f)
		m_bDesign[f] = joint_design::HasAllowable(mapValue(kFlangeAllowKeys[f]));
	for (int nValue = 0; nValue < kValueCount; ++nValue)
		if (RestsOnMissingDesign(nValue))
		{
			m_dValue[nValue] = 0.0;
			m_bHave[nValue] = false;
		}

	long nLine = nSecLine, nPos = nSecPos;
	for (int i = 0; i < kBoltRows; ++i)
	{
		if (!FindText(kRowMark, nLine, nPos))
		{
			for (int k = i; k < kBoltRows; ++k)
				m_dValue[kRow1 + k] = -1.0;
			break;
		}
		if (!FindText(kRowForceMark, nLine, nPos))
			return;
		m_dValue[kRow1 + i] = NumberBefore(nLine, nPos);
		m_bHave[kRow1 + i] = true;
		nPos += 1;
	}

	nLine = nSecLine;
	nPos = nSecPos;
	if (!FindText(kShearMark, nLine, nPos) || !FindText(kShearForceMark, nLine, nPos))
		return;
	// A force the listing gives as "-" (the web has no torsion constant, or
	// no bolts) is missing, never a force of 0 that passes.
	m_dValue[kShearBolt] = NumberAt(nLine, nPos, kShearForceAfter);
	m_bHave[kShearBolt] = IsNumberAt(nLine, nPos, kShearForceAfter) != FALSE;
	if (!FindText(kComposeMark, nLine, nPos) || !FindText(kComposeForceMark, nLine, nPos))
		return;
	m_dValue[kComposeBolt] = NumberAt(nLine, nPos, kComposeForceAfter);
	m_bHave[kComposeBolt] = IsNumberAt(nLine, nPos, kComposeForceAfter) != FALSE;
	if (!FindText(kPlateStressMark, nLine, nPos))
		return;
	m_dValue[kWebStressUp] = NumberAt(nLine, nPos, -kPlateStressBefore);
	m_bHave[kWebStressUp] = IsNumberAt(nLine, nPos, -kPlateStressBefore) != FALSE;
	nPos += 1;
	if (!FindText(kPlateStressMark, nLine, nPos))
		return;
	m_dValue[kWebStressDn] = NumberAt(nLine, nPos, -kPlateStressBefore);
	m_bHave[kWebStressDn] = IsNumberAt(nLine, nPos, -kPlateStressBefore) != FALSE;
	// The map's figures replace the text's where the map has them; a force
	// the text gives as "-" stays missing, whatever the map holds for it.
	for (auto [nValue, key] : {std::pair<int, const char*>{kComposeBolt, "WEB_COMPOSE_STRESS"},
	                           {kWebStressUp, "UP_WEB_STRESS"},
	                           {kWebStressDn, "DN_WEB_STRESS"}})
		if (map.count(key) > 0 && m_bHave[nValue])
			m_dValue[nValue] = map.at(key);
}

BOOL CSpliceCheckResultDlg::RestsOnMissingDesign(int nValue) const
{
	for (int f = 0; f < 2; ++f)
	{
		if (m_bDesign[f])
			continue;
		for (int n : kOnDesignForce[f])
			if (n == nValue)
				return TRUE;
		// The tension flange's base metal: the lower flange's under a
		// positive moment.
		if (nValue == kTensionFlange && f == (m_bPositive ? 1 : 0))
			return TRUE;
	}
	return FALSE;
}

CString CSpliceCheckResultDlg::GetValueText(UINT nID) const
{
	for (const ValueText& v : kValueTexts)
		if (v.nID == nID)
		{
			const BOOL bRow = v.nValue >= kRow1 && v.nValue <= kRow6;
			if (bRow && m_dValue[v.nValue] < 0.0)
				return CString();
			if (RestsOnMissingDesign(v.nValue))
				return CString(kNoDesignText);
			CString s;
			s.Format(v.pszFormat, m_dValue[v.nValue]);
			return s;
		}
	return CString();
}

BOOL CSpliceCheckResultDlg::IsJudged(UINT nID) const
{
	for (const Judgement& j : kJudgements)
		if (j.nID == nID)
		{
			if (!m_bHave[j.nValue] || !m_bHave[j.nLimit])
				return FALSE;
			// An allowable stress or bolt force of 0 is a missing one: nothing
			// can be checked against it.
			const BOOL bAllowable = j.nLimit == kSafu || j.nLimit == kSafl || j.nLimit == kSaw ||
			                        j.nLimit == kTensionAllow || j.nLimit == kBoltAllow;
			return !bAllowable || m_dValue[j.nLimit] > 0.0;
		}
	return FALSE;
}

BOOL CSpliceCheckResultDlg::IsOK(UINT nID) const
{
	if (!IsJudged(nID))
		return FALSE;
	for (const Judgement& j : kJudgements)
		if (j.nID == nID)
		{
			const double value = m_dValue[j.nValue], limit = m_dValue[j.nLimit];
			return limit >= value;
		}
	return FALSE;
}

CLabelControl* CSpliceCheckResultDlg::GetJudgementLabel(UINT nID)
{
	for (int i = 0; i < kJudgementCount; ++i)
		if (kJudgements[i].nID == nID)
			return m_labels[i].GetSafeHwnd() != nullptr ? &m_labels[i] : nullptr;
	return nullptr;
}

void CSpliceCheckResultDlg::ShowValues()
{
	if (GetSafeHwnd() == nullptr)
		return;
	for (const ValueText& v : kValueTexts)
		if (CWnd* p = GetDlgItem((int)v.nID))
			p->SetWindowText(GetValueText(v.nID));
}

void CSpliceCheckResultDlg::ShowJudgement()
{
	if (GetSafeHwnd() == nullptr)
		return;
	for (const Judgement& j : kJudgements)
	{
		CLabelControl* pLabel = GetJudgementLabel(j.nID);
		if (pLabel == nullptr)
			continue;
		// A bolt row the web splice does not have keeps an empty judgement.
		if (j.nValue >= kRow1 && j.nValue <= kRow6 && m_dValue[j.nValue] < 0.0)
			continue;
		if (!IsJudged(j.nID))
		{
			pLabel->SetCaption(kNoDataText);
			pLabel->SetForeColor(kColorNG);
			continue;
		}
		const BOOL bOK = IsOK(j.nID);
		pLabel->SetCaption(bOK ? "O.K." : "N.G.");
		pLabel->SetForeColor(bOK ? kColorOK : kColorNG);
	}
	for (int i = 0; i < kBoltRows; ++i)
	{
		const BOOL bThere = m_dValue[kRow1 + i] >= 0.0;
		for (UINT nID : {kWebRows[1 + i].nLabelID, kWebRows[1 + i].nUnitID})
			if (CWnd* p = GetDlgItem((int)nID))
				p->EnableWindow(bThere);
	}
}

BOOL CSpliceCheckResultDlg::OnInitDialog()
{
	CDialog::OnInitDialog();
	for (UINT nID : {(UINT)IDC_BUTTON_EXCEL, (UINT)IDC_BUTTON_PRINT})
		if (CWnd* p = GetDlgItem((int)nID))
			p->ShowWindow(SW_HIDE);
	SetWindowText(GetCaptionText());
	ReadCheckResult();
	ShowValues();
	ShowJudgement();
	return TRUE;
}

void CSpliceCheckResultDlg::OnButtonTextOut()
{
	if (!FrameResultsOrTell(m_pStd))
		return;
	CStringArray lines;
	CPlateStressOut::Results map;
	RunCheck(lines, map);
	m_pStd->OutputViewOnAView(lines);
}
