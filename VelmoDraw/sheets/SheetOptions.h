#pragma once
// The drawing options the sheets read, by the names the option pages give
// them.  The option store of the project (COptionStd) is built with the
// option pages on the window library, which the sheet library does not
// reach; the shell hands its values over here (CVelmoDrawStd::m_Options)
// before the sheets draw.  Defaults are the option store's.

#include <mfc/Afx.h>

#include <vector>

struct CSheetOptions
{
	// General page ("일반사항").
	CString m_Gen_DogakFile = "C:\\VelmoWork\\DGK_Sample\\Default.dgk";
	CString m_Gen_XRefDogakFile;
	CString m_Gen_ForwardText;
	CString m_Gen_ReverseText;
	BOOL m_Gen_NumberInTitle = TRUE;
	CString m_Gen_DrawingNoPrefix;

	// Girder general page ("거더 일반도").
	long m_General_DivDom = 0;         // 0 spans, 1 splice segments, 2 cross beams, 3 whole bridge
	long m_General_UnitsPerPage = 1;   // below 1 counts as 1
	BOOL m_General_DivPlanJong = FALSE;
	// "거더 일반도", "거더 단면도", "요약도(수평)", "요약도(수직)"; a value <= 0 uses the default.
	double m_General_Scale[4] = {100, 50, 800, 800};
	BOOL m_General_PlanView = TRUE;
	BOOL m_General_FrontView = TRUE;
	BOOL m_General_VerTitleFront = TRUE;
	BOOL m_General_JongView = TRUE;
	BOOL m_General_JongCenterGir = FALSE;
	BOOL m_General_JongGenGirder = TRUE;
	// 1: an elevation of every girder, stacked; 0: the centre-line and/or general girder.
	long m_General_JongGirder = 0;
	// Members of the elevation ("측면도 부재 표현"): 0x1 horizontal
	// stiffeners, 0x2 vertical stiffeners, 0x4 field splices, 0x20 jack-up
	// stiffeners, 0x40 slab outline.
	unsigned long m_General_JongMemberFlags = 0xFFFFFF;
	BOOL m_General_JongLevel = TRUE;    // "측면도 LEVEL로 표현"
	BOOL m_General_JijumSymbol = TRUE;  // "지점위치 SYMBOL 출력"
	BOOL m_General_JijumSimple = TRUE;  // "교각 표현시 헌치선과 기둥선 삭제"
	BOOL m_General_TextStationJong = TRUE;  // "지점 STATION 출력" of the elevation
	BOOL m_General_TextStationPyung = FALSE;  // "지점 STATION 출력" of the plan
	BOOL m_General_KeyPlan = TRUE;
	BOOL m_General_KeyPlanRotate = FALSE;
	BOOL m_General_KeyPlanDimension = TRUE;
	BOOL m_General_KeyPlanSplice = TRUE;     // "현장이음 마크 표현"
	BOOL m_General_KeyPlanJijumMark = TRUE;  // "지점마크 표현"
	BOOL m_General_KeyPlanCross = TRUE;      // "가로보 표현"
	BOOL m_General_KeyPlanDirection = TRUE;  // "진행방향 표현"
	BOOL m_General_KeyPlanOneLine = TRUE;    // "부재한선으로 표현"
	BOOL m_General_BasicNote = TRUE;
	BOOL m_General_Legend = TRUE;
	BOOL m_General_NoteTableVert = FALSE;
	BOOL m_General_MatchLine = TRUE;
	long m_General_PyungDim = 1;       // 0 every girder, 1 the outer girders
	BOOL m_General_PyungDimCR = FALSE;     // plan chains of the centre line ("도로중심 치수 표현")
	BOOL m_General_PyungDimNormal = TRUE;  // plan chains of the girders ("일반거더 치수 표현")
	// Members of the plan ("평면도 부재 표현"): 0x1 webs, 0x2 jack-up
	// stiffeners, 0x4 field splices, 0x8 flange shop splices, 0x20 cross
	// beams and vertical bracing, 0x100 sole plates, 0x200 slab outline.
	unsigned long m_General_PlanMemberFlags = 0xFFFFFF;
	BOOL m_General_PlanLineInfo = TRUE;  // "선형정보 출력": alignment point texts
	BOOL m_General_ForceText = TRUE;
	BOOL m_General_ForceTextLow = TRUE;
	BOOL m_General_Byundan = TRUE;  // ratio labels of the variable-depth zones
	BOOL m_General_NarrowSectionMark = TRUE;
	// Member texts: 0x4 web name, 0x8 web material, 0x10 stiffener name, 0x20 its material.
	unsigned long m_General_JewonFlags = 0xFFFFFF;
	// Dimension chains (CVelmoDrawDetailDim item bits) of the plan above and
	// below and of the elevation above and below.
	unsigned long long m_GeneralDim_PlanUpper = 0x2088;
	unsigned long long m_GeneralDim_PlanLower = 0x10C;
	unsigned long long m_GeneralDim_JongUpper = 0x2202;
	unsigned long long m_GeneralDim_JongLower = 0x1400;

	// Slab reinforcement sheet ("슬래브 배근도"), by the option store's
	// m_bDeckRebar..., m_nDeckRebar... and m_dDeckRebar... fields.
	BOOL m_bDeckRebarPlanView = TRUE;          // "PLANVIEW"
	BOOL m_bDeckRebarJongView = TRUE;          // "JONGVIEW"
	BOOL m_bDeckRebarFrontView = TRUE;         // "FRONTVIEW"
	BOOL m_bDeckRebarMainRebarView = TRUE;     // "MAINREBARVIEW"
	BOOL m_bDeckRebarBelyck = TRUE;            // "BELYCK"
	BOOL m_bDeckRebarSangView = TRUE;          // "SANGVIEW"
	BOOL m_bDeckRebarSangRebar = TRUE;         // "SANGREBAR"
	BOOL m_bDeckRebarSangGuard = TRUE;         // "SANGGUARD"
	long m_nDeckRebarDivType = 0;              // "DIVTYPE": 0 one plan page per span, 1 the whole bridge
	// Scales; 0 or below takes the default beside it.
	double m_dDeckRebarScalePlan = 50.0;       // "평면도", also the sheet's scale
	double m_dDeckRebarScaleJong = 50.0;       // "종단면도"
	double m_dDeckRebarScaleFront = 50.0;      // "횡단면도"
	double m_dDeckRebarScaleMainAssembly = 50.0;  // "주철근 조립도"
	double m_dDeckRebarScaleDistAssembly = 30.0;  // "배력철근 조립도"
	// "횡단면도 위치(좌측)" / "(우측)": 0 "지점부", 1 "일반부", 2 "없음".
	double m_dDeckRebarFrontPosLeft = 0.0;
	double m_dDeckRebarFrontPosRight = 2.0;
	long m_nDeckRebarJongShape = 0;            // "종단면배근 형상": 0 centre, 1 left, 2 right
	long m_nDeckRebarLapMarkMain = 0;          // "겹이음장표기(주철근)": 1 "적용"
	// Its standard detail page: the detail switches ("SANGVIEW_...") and the
	// detail scales of the option grid.
	BOOL m_bDeckRebarSangViewWaterReinforce = TRUE;  // "SANGVIEW_WATERREINFORCE"
	BOOL m_bDeckRebarSangViewDoubleChain = TRUE;     // "SANGVIEW_DOUBLECHAIN"
	BOOL m_bDeckRebarSangViewChairBlock = TRUE;      // "SANGVIEW_CHAIRBLOCK"
	BOOL m_bDeckRebarSangViewShearReinforce = TRUE;  // "SANGVIEW_SHEARREINFORCE"
	BOOL m_bDeckRebarSangViewShearArray = TRUE;      // "SANGVIEW_SHEARARRAY"
	BOOL m_bDeckRebarSangViewDanBu = TRUE;           // "SANGVIEW_DANBU"
	BOOL m_bDeckRebarSangViewCrossBeam = TRUE;       // "SANGVIEW_CROSSBEAM"
	double m_dDeckRebarScaleDrain = 20.0;       // "배수구 보강 상세도"
	double m_dDeckRebarScaleJijumJoint = 80.0;  // "중앙 지점부 보강철근 이음 상세도"
	double m_dDeckRebarScaleLap = 80.0;         // "철근 겹이음 상세"
	double m_dDeckRebarScaleSpacer = 80.0;      // "SPACE-BAR 및 CHAIR MORTAR BLOCK 상세"
	double m_dDeckRebarScaleShear = 50.0;       // "전단 보강철근 상세"
	double m_dDeckRebarScaleDetailA = 15.0;     // "상세도 A"
	double m_dDeckRebarScaleAssembly = 20.0;    // "조립철근 배치도 상세"
	double m_dDeckRebarScaleSlabEnd = 30.0;     // "슬래브 단부 상세도"
	double m_dDeckRebarScaleCrossBeam = 20.0;   // "가로보 상세"
	// The rebar detail and guard-wall pages of the slab reinforcement sheet.
	BOOL m_bDeckRebarSangRebarMaterial = TRUE;       // "SANGREBAR_MATERIAL"
	BOOL m_bDeckRebarSangRebarMaterialTable = TRUE;  // "SANGREBAR_MATERIALTABLE"
	BOOL m_bDeckRebarSangGuardSection = TRUE;        // "SANGGUARD_SECTION"
	BOOL m_bDeckRebarSangGuardDetail = TRUE;         // "SANGGUARD_DETAIL"
	BOOL m_bDeckRebarSangGuardTable = TRUE;          // "SANGGUARD_TABLE"
	long m_nDeckRebarRebarTableOpt = 0;    // "REBAR_TABLE_OPT": 0 one table, else main and other bars apart
	double m_dDeckRebarRebarSpacing = 1000.0;  // "철근제원 간격": row pitch of the bar details; 0 or below: 1000
	double m_dDeckRebarTableRows = 70.0;       // "테이블당 데이타수", used truncated; below 1: 70
	double m_dDeckRebarScaleGuardFence = 10.0; // "방호벽 스케일"; 0 or below: 10

	// Sheet titles' first numbers, one per family (entry 13: "선형 제원도").
	long m_Gen_TitleNumber[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

	// Camber page ("솟음도").
	long m_Camber_Type = 0;              // 0 the design-drawing type
	long m_Camber_DivType = 1;           // 0 by spans, 1 a page per girder
	long m_Camber_DivSpanCount = 1;      // below 1 is set to 1
	BOOL m_Camber_Table = TRUE;
	BOOL m_Camber_AllGirder = TRUE;
	BOOL m_Camber_AllGirderFull = FALSE;
	BOOL m_Camber_GirderNumber = FALSE;
	BOOL m_Camber_Legend = TRUE;
	long m_Camber_TableColumnCount = 30; // 0 or below: no table
	double m_Camber_ScaleHor = 200.0;
	double m_Camber_ScaleVer = 200.0;
	double m_Camber_RowHeight = 1.0;

	// Alignment page ("선형 제원도").
	BOOL m_LineInfo_PlanInfoTable = TRUE;
	BOOL m_LineInfo_PlanInfoTableIP = TRUE;
	BOOL m_LineInfo_PlanGrid = TRUE;
	BOOL m_LineInfo_JongDanLine = TRUE;
	BOOL m_LineInfo_PyungubaePlanChainUnit = TRUE;
	BOOL m_LineInfo_PyungubaePlanLeft = TRUE;
	BOOL m_LineInfo_PyungubaePlanRight = TRUE;
	BOOL m_LineInfo_PyungubaePlanInfoLeft = TRUE;
	BOOL m_LineInfo_PyungubaePlanInfoRight = TRUE;
	BOOL m_LineInfo_PyungubaePlanLineInfo = TRUE;
	double m_LineInfo_ScalePlan = 1200.0;
	double m_LineInfo_ScaleJongHor = 1200.0;
	double m_LineInfo_ScaleJongVer = 200.0;
	double m_LineInfo_ScalePyungubae = 1200.0;
	double m_LineInfo_PyungubaeVerRatio = 600.0;

	static double DefaultGeneralScale(int i)
	{
		static const double k[4] = {100, 50, 800, 800};
		return (i >= 0 && i < 4) ? k[i] : 100;
	}
	double GetGeneralScale(int i) const
	{
		if (i < 0 || i >= 4)
			return 100;
		return m_General_Scale[i] > 0 ? m_General_Scale[i] : DefaultGeneralScale(i);
	}

	// Girder detail page ("거더 상세도").
	long m_Detail_DivDom = 2;            // 0 spans, 1 splice segments, 2 cross beams, 3 one page per girder
	long m_Detail_CrossBeamPerPage = 2;  // below 1 counts as 1
	// Sheet, key plan horizontal and vertical, weld details, sole plate, vertical
	// and horizontal stiffener attachment, the same at cross ribs, TU sections.
	// An entry <= 0, or one past the end, reads its default.
	std::vector<double> m_Detail_Scale = {30.0, 500.0, 500.0, 3.0, 20.0, 10.0, 10.0, 10.0};
	BOOL m_Detail_PlanView = TRUE;
	BOOL m_Detail_JongView = TRUE;
	BOOL m_Detail_DanView = TRUE;
	BOOL m_Detail_BasicNote = TRUE;
	BOOL m_Detail_NoteTableVert = FALSE;
	BOOL m_Detail_SolePlate = TRUE;
	BOOL m_Detail_VStiff = TRUE;
	BOOL m_Detail_HStiff = TRUE;
	BOOL m_Detail_VStiffAll = FALSE;
	long m_Detail_MaxSubDetail = 0;      // 0: no limit
	BOOL m_Detail_WeldDetail = TRUE;
	BOOL m_Detail_FieldWeldDetail = TRUE;
	BOOL m_Detail_KeyPlan = TRUE;
	BOOL m_Detail_KeyPlanSplice = TRUE;
	BOOL m_Detail_KeyPlanJijumMark = TRUE;
	BOOL m_Detail_KeyPlanCross = TRUE;
	BOOL m_Detail_KeyPlanDimension = TRUE;
	BOOL m_Detail_KeyPlanDirection = TRUE;
	BOOL m_Detail_KeyPlanOneLine = TRUE;
	BOOL m_Detail_KeyPlanRotate = FALSE;  // "요약도 수직 회전": the bridge up the sheet
	BOOL m_Detail_Legend = TRUE;
	BOOL m_Detail_SttEndStationPyung = TRUE;
	BOOL m_Detail_PierAbutPyung = FALSE;
	BOOL m_Detail_UpWeldGrind = TRUE;
	BOOL m_Detail_DnWeldGrind = TRUE;
	BOOL m_Detail_JongLevel = TRUE;
	BOOL m_Detail_VStiffJewon = TRUE;
	BOOL m_Detail_VStiffLeftRightView = FALSE;
	BOOL m_Detail_SectionMarkJong = TRUE;
	BOOL m_Detail_SolePlateJong = TRUE;
	BOOL m_Detail_PierAbutJong = FALSE;
	BOOL m_General_BujeThick = TRUE;
	unsigned long long m_DetailDim_PlanUpper = 0x2018;
	unsigned long long m_DetailDim_PlanLower = 0x24;
	unsigned long long m_DetailDim_JongUpper = 0x2043;
	unsigned long long m_DetailDim_JongLower = 0x400;

	// Steel material table sheet ("강재 재료표"): which tables are built (the
	// steel, paint and weld bits) and how many tables of how many rows stand
	// on one page; a count below 1 counts as 1.
	unsigned long m_dwBMSteelTables = 0xFFFFFFFF;
	unsigned long m_dwBMPaintTables = 0xFFFFFFFF;
	unsigned long m_dwBMWeldTables = 0xFFFFFFFF;
	long m_nBMSteelTableCount = 3;
	long m_nBMSteelLineCount = 50;
	long m_nBMPaintTableCount = 2;
	long m_nBMPaintLineCount = 50;
	long m_nBMWeldTableCount = 2;
	long m_nBMWeldLineCount = 50;
	// "제원출력 방식": a plate's dimensions as 0 T-W-L, 1 L-W-T, 2 W-T-L, 3 L-T-W.
	long m_nBMOutJewonType = 0;

	static double DefaultDetailScale(int i)
	{
		static const double k[9] = {30, 500, 500, 3, 20, 10, 10, 10, 30};
		return (i >= 0 && i < 9) ? k[i] : 30;
	}
	double GetDetailScale(int i) const
	{
		if (i < 0 || i >= (int)m_Detail_Scale.size() || !(m_Detail_Scale[(size_t)i] > 0))
			return DefaultDetailScale(i);
		return m_Detail_Scale[(size_t)i];
	}

	// Cross-beam detail page ("가로보 상세도"), by the option store's names.
	// A switch is on when non-zero (a page stores -1 for on).
	long m_bCrossBeamSummary = 1;
	long m_bCrossBeamPyung = 1;
	long m_bCrossBeamTable = 1;
	long m_bCrossBeamFront = 1;
	long m_bCrossBeamReserved1 = 1;       // the plan of the page by dimension set (no page shows it)
	long m_bCrossBeamPlanUpper = 1;
	long m_bCrossBeamPlanLower = 1;
	long m_bCrossBeamSangse = 1;
	long m_bCrossBeamGassetUpperDetail = 1;
	long m_bCrossBeamGassetLowerDetail = 1;
	long m_bCrossBeamVStiffDetail = 1;
	long m_bCrossBeamAnchorBarDetail = 1;
	long m_bCrossBeamBM = 1;
	long m_bCrossBeamBKSupport = 1;
	long m_bCrossBeamAllGirder = 0;
	long m_bCrossBeamTwoDrawing = 0;
	long m_bCrossBeamKeyPlan = 1;
	long m_bCrossBeamKeyPlanSplice = 1;
	long m_bCrossBeamKeyPlanJijumMark = 1;
	long m_bCrossBeamKeyPlanCross = 1;
	long m_bCrossBeamKeyPlanKeyDimension = 1;
	long m_bCrossBeamKeyPlanDirection = 1;
	long m_bCrossBeamKeyPlanOneLine = 1;
	long m_bCrossBeamKeyPlanRover = 0;    // the key plan turned a quarter
	long m_nCrossBeamType = 1;            // 0 by dimension set, else along the first girder
	long m_bCrossBeamDimTableSplice = 1;
	long m_bCrossBeamDimTableJiJumMark = 1;
	long m_bCrossBeamDimTableCross = 1;
	long m_bCrossBeamDimTableDimension = 1;
	long m_bCrossBeamDimTableDirection = 1;
	long m_bCrossBeamDimTableOneline = 1;
	long m_bCrossBeamDimTableLineInfo = 1;
	long m_nCrossBeamDimTableColumns = 20; // rows per dimension table; below 1 counts as 1
	double m_dCrossBeamDimTableScaleHor = 200.0;
	double m_dCrossBeamDimTableScaleVer = 200.0;
	// "정면도", "평면도 상부", "평면도 하부", "단면별 타입 상세", "복부이음판 상세",
	// "단면별 타입 브라켓 상세", "브라켓 상부 상세", "브라켓 하부 상세", "브라켓 보강재",
	// "수직보강재 상세", "수평보강재 상세", "슬래브 앵커 상세", "브라켓 보강판 상세",
	// "브라켓 스켈럽 상세", key plan horizontal, key plan vertical.
	std::vector<double> m_arrCrossBeamScale = {30, 30, 30, 10, 10, 5, 10, 10, 10, 10, 10, 10, 10, 10, 500, 500};

	static double DefaultCrossBeamScale(int i)
	{
		static const double k[16] = {30, 30, 30, 10, 10, 5, 10, 10, 10, 10, 10, 10, 10, 10, 500, 500};
		return (i >= 0 && i < 16) ? k[i] : 30;
	}
	// An entry of 0 or below, or one past the end, reads its default.
	double GetCrossBeamScale(int i) const
	{
		if (i < 0 || i >= (int)m_arrCrossBeamScale.size() || !(m_arrCrossBeamScale[(size_t)i] > 0))
			return DefaultCrossBeamScale(i);
		return m_arrCrossBeamScale[(size_t)i];
	}
	// End of the cross-beam detail page.

	// Painting detail page ("도장 상세도"), by the option store's names; a
	// scale of 0 or below draws at 20.
	long m_bPaintGirGen = 1;
	long m_bPaintGirGenFront = 1;
	long m_bPaintGirGenTable = 1;
	long m_bPaintSection = 1;
	long m_bPaintSectionFront = 1;
	long m_bPaintSectionTable = 1;
	long m_bPaintSplice = 1;
	long m_bPaintSpliceUp = 1;
	long m_bPaintSpliceWeb = 1;
	long m_bPaintSpliceDown = 1;
	long m_bPaintSpliceTable = 1;
	long m_bPaintCross = 1;
	long m_bPaintCrossFront = 1;
	long m_bPaintCrossPlan = 1;
	long m_bPaintCrossTable = 1;
	double m_dPaintScaleGirGen = 20.0;
	double m_dPaintScaleSection = 20.0;
	double m_dPaintScaleSplice = 20.0;
	double m_dPaintScaleCross = 20.0;
	// End of the painting detail page.

	// Vertical- and horizontal-bracing detail pages ("수직 브레이싱 상세도",
	// "수평브레이싱 상세도"), by the option store's names.
	long m_bVBracingPlan = 1;
	long m_bVBracingFront = 1;
	long m_bVBracingDetail = 1;
	long m_bVBracingAnchorBarDetail = 1;
	long m_bVBracingBm = 1;
	long m_bVBracingKeyPlan = 1;
	long m_bVBracingNote = 0;
	long m_bVBracingDimTableDimension = 1;   // dimensions of the front view, details and sections
	long m_bVBracingKeyPlanSplice = 1;
	long m_bVBracingKeyPlanJijumMark = 1;
	long m_bVBracingKeyPlanCross = 1;
	long m_bVBracingKeyPlanKeyDimension = 1;
	long m_bVBracingKeyPlanDirection = 1;
	long m_bVBracingKeyPlanOneLine = 1;
	long m_bVBracingKeyPlanRover = 0;
	// Dimension-table plan horizontal and vertical, "정면도", "평면도",
	// "수직브레이싱 상세", "슬래브 앵커 상세", key plan horizontal and vertical.
	std::vector<double> m_arrVBracingScale = {300, 300, 25, 25, 10, 10, 500, 500};
	long m_bHBracingPlan = 1;
	long m_bHBracingDetail = 1;
	// "평면도", "상세도", "요약도(수평)", "요약도(수직)".
	std::vector<double> m_arrHBracingScale = {50, 10, 500, 500};

	// An entry of 0 or below, or one past the end, reads its default.
	static double ScaleOrDefault(const std::vector<double>& arr, const double* pDefault, int nDefault, int i)
	{
		const double d = (i >= 0 && i < nDefault) ? pDefault[i] : 100.0;
		if (i < 0 || i >= (int)arr.size() || !(arr[(size_t)i] > 0))
			return d;
		return arr[(size_t)i];
	}
	double GetVBracingScale(int i) const
	{
		static const double k[8] = {300, 300, 25, 25, 10, 10, 500, 500};
		return ScaleOrDefault(m_arrVBracingScale, k, 8, i);
	}
	double GetHBracingScale(int i) const
	{
		static const double k[4] = {50, 10, 500, 500};
		return ScaleOrDefault(m_arrHBracingScale, k, 4, i);
	}
	// End of the bracing detail pages.

	// General plan ("일반 평면도"): the alignment's IP lines and its IP
	// names with the station chain.
	BOOL m_PlanGen_PlaneIp = TRUE;
	BOOL m_PlanGen_PlaneChain = TRUE;
	// Bearing layout ("교량받침 배치도").
	BOOL m_Shoe_bShoeCoord = TRUE;
	BOOL m_Shoe_bTableCoord = TRUE;
	BOOL m_Shoe_bTableShoeBM = TRUE;
	BOOL m_Shoe_bTableLegend = TRUE;
	BOOL m_Elev_bTable = TRUE;
	BOOL m_Elev_bSection = TRUE;
	BOOL m_Elev_bShoeDetail = TRUE;
	BOOL m_Shoe_bCoordZ = TRUE;
	BOOL m_Shoe_bAngle = TRUE;
	BOOL m_Shoe_bSttEndXY = TRUE;
	BOOL m_Shoe_bCLSttEndXY = TRUE;
	BOOL m_Shoe_bSpanCenter = TRUE;
	BOOL m_Shoe_bTotalCenter = TRUE;
	// "슈배치도 수평", "슈배치도 수직", "ELEVATION 산출근거 테이블", "표준단면도", "교량받침상세".
	double m_Shoe_Scale[5] = {300.0, 300.0, 100.0, 50.0, 10.0};
	long m_Shoe_TableSupportCount = 4;   // "테이블 출력 지점 개수"; 0 or below: no coordinate table
	// Section summary ("요약도").
	long m_Summary_DivDom = 3;           // 0 spans, 1 field splices, 2 cross beams, 3 whole girder
	long m_Summary_UnitCount = 1;        // "출력단위 개수"; 0 is repaired to 1
	double m_Summary_Scale = 150.0;
	double m_Summary_MomentSize = 5.0;
	double m_Summary_GirderHeight = 1.8;
	// Field splice details ("현장이음 상세도").
	BOOL m_Splice_TopFlange = TRUE;
	BOOL m_Splice_WebFlange = TRUE;
	BOOL m_Splice_BottomFlange = TRUE;
	long m_Splice_Jewon = 0;             // 0 material table, 1 member lists, 2 both
	BOOL m_Splice_AllGirder = TRUE;      // "전체거더 출력": details kept apart per girder
	double m_Splice_Scale[3] = {20.0, 20.0, 20.0}; // top, web, bottom; the first is the sheet's
	double GetSpliceScale(int i) const
	{
		return (i >= 0 && i < 3 && m_Splice_Scale[i] > 0) ? m_Splice_Scale[i] : 20.0;
	}
	double GetShoeScale(int i) const
	{
		static const double k[5] = {300.0, 300.0, 100.0, 50.0, 10.0};
		return (i >= 0 && i < 5) ? (m_Shoe_Scale[i] > 0 ? m_Shoe_Scale[i] : k[i]) : 100.0;
	}
	// End of the general plan, bearing, summary and splice pages.

	// Slab general sheet ("슬래브 일반도"), by the option store's names
	// (the store's m_nSlabGenPlanViewDimOpt, m_bSlabGenSectionAa/Bb/Cc,
	// m_nSlabGenOutUnitCount and m_dSlabGenScale... fields).
	BOOL m_bSlabGenPlanView = TRUE;
	long m_nSlabGenPlanDimOpt = 0;       // 0 flange widths, 1 girder spacings
	BOOL m_bSlabGenJongView = TRUE;
	BOOL m_bSlabGenFrontView = TRUE;
	BOOL m_bSlabGenFrontViewLeft = TRUE;
	BOOL m_bSlabGenFrontViewRight = FALSE;
	BOOL m_bSlabGenFrontDetView = TRUE;
	BOOL m_bSlabGenSectionAA = TRUE;
	BOOL m_bSlabGenSectionBB = TRUE;
	BOOL m_bSlabGenSectionCC = TRUE;
	BOOL m_bSlabGenGuideWall = TRUE;
	BOOL m_bSlabGenNotch = TRUE;
	long m_nSlabGenNotchType = 0;
	BOOL m_bSlabGenKeyPlan = TRUE;
	BOOL m_bSlabGenKeyPlanRover = FALSE;
	BOOL m_bSlabGenSplice = FALSE;
	BOOL m_bSlabGenJijumMark = TRUE;
	BOOL m_bSlabGenCross = TRUE;
	BOOL m_bSlabGenKeyDimension = FALSE;
	BOOL m_bSlabGenDirection = TRUE;
	BOOL m_bSlabGenKeyPlanOneLine = FALSE;
	long m_nSlabGenDivType = 0;          // 0 spans, 1 field splices, 2 cross beams, 3 whole bridge
	long m_nSlabGenDivUnit = 1;          // "출력단위 개수"; below 1 counts as 1
	BOOL m_bSlabGenMatchLine = TRUE;
	BOOL m_bSlabGenDimTable = TRUE;
	long m_nSlabGenDimTableType = 1;
	BOOL m_bSlabGenDimTablePyungubae = TRUE;
	BOOL m_bSlabGenLineInfo = TRUE;
	BOOL m_bSlabGenUpperSlabLeftDim = TRUE;
	BOOL m_bSlabGenUpperJiganLeftDim = TRUE;
	BOOL m_bSlabGenLowerSlabRightDim = TRUE;
	BOOL m_bSlabGenLowerJiganRightDim = TRUE;
	// Scales; 0 or below takes the default beside it.
	double m_dSlabGenScale = 100.0;                 // "슬래브 일반도"
	double m_dSlabGenScaleFrontDet = 50.0;          // "횡단면도 상세"
	double m_dSlabGenScaleSectionAA = 30.0;         // "거더부 단면 상세"
	double m_dSlabGenScaleSectionBB = 30.0;         // "거더부 중앙 단면 상세"
	double m_dSlabGenScaleSectionCC = 30.0;         // "가로보 단면 상세"
	double m_dSlabGenScaleGuardWall = 30.0;         // "방호벽 상세"
	double m_dSlabGenScaleNotch = 2.0;              // "NOTCH 상세"
	double m_dSlabGenNotchHeight = 20.0;
	double m_dSlabGenNotchTopWidth = 30.0;
	double m_dSlabGenNotchBottomWidth = 30.0;
	double m_dSlabGenKeyScaleHor = 800.0;           // "요약도(수평)"
	double m_dSlabGenKeyScaleVer = 800.0;           // "요약도(수직)"
	double m_dSlabGenDimTableScale = 100.0;         // "변화치수 테이블"
	double m_dSlabGenDimTableHeightFactor = 1.0;
	double m_dSlabGenDimTableWidthFactor = 1.0;

	// Transverse tendon layout sheet ("횡방향 TENDON 배치도").
	BOOL m_bTendonPlanView = TRUE;
	BOOL m_bTendonSectionAA = TRUE;
	long m_nTendonDivType = 0;           // as m_nSlabGenDivType
	long m_nTendonDivUnit = 1;
	BOOL m_bTendonMatchLine = TRUE;
	double m_dTendonScale = 100.0;
	double m_dTendonScaleSectionAA = 30.0;

	// TU girder sheet ("Turnover 거더").
	BOOL m_bTUGirderPlan = TRUE;
	BOOL m_bTUGirderJong = TRUE;
	BOOL m_bTUGirderDetail = TRUE;
	BOOL m_bTUGirderDetailSteel = TRUE;
	BOOL m_bTUGirderTableSteel = TRUE;
	long m_nTUGirderTrimType = 0;
	double m_dTUGirderScale = 50.0;                 // the rebar drawings' scale
	double m_dTUGirderScaleSection = 20.0;
};
