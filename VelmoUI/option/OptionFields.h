#pragma once
// The drawing option store's fields, in declaration order: X(kind, name,
// first archive version or -1 when the field lives only in memory, defaults
// group, default): GEN fields get their default from InitOptionGeneral, BM
// fields (the bill-of-materials tables) from InitOptionBM, PAGE from the
// constructor.
// Declaration, defaults and the archive are all generated from this list; the
// archive's own order is VELMO_OPTION_ARCHIVE below.  A scale list's default
// is its values, a word list's the value of each of its 18 words.
// clang-format off
#define VELMO_OPTION_FIELDS(X) \
	X(INT, m_nReserved, -1, GEN, 0) \
	X(INT, m_nCurPage, -1, PAGE, 0) \
	X(TEXT, m_strReserved, 0, GEN, "") \
	X(TEXT, m_strGenDogakFile, 0, GEN, "C:\\VelmoWork\\DGK_Sample\\Default.dgk") \
	X(TEXT, m_strGenXRefDogakFile, 0, GEN, "") \
	X(TEXT, m_strGenForwardText, 0, GEN, "") \
	X(TEXT, m_strGenBackwardText, 0, GEN, "") \
	X(INT, m_bGenTitleNumber, 0, GEN, 1) \
	X(TEXT, m_strGenDrawingNoPrefix, 0, GEN, "") \
	X(INT, m_bGenQzCadBlock, 15, GEN, 1) \
	X(WORDS, m_arrGenDrawingNo, 0, GEN, 0) \
	X(WORDS, m_arrGenTitleNo, 0, GEN, 1) \
	X(INT, m_bGeneralDivPlanJong, 0, GEN, 0) \
	X(INT, m_bGeneralBujeThick, 0, GEN, 1) \
	X(INT, m_bGeneralKeyPlanOneLine, 0, GEN, 1) \
	X(INT, m_bGeneralKeyPlanRover, 0, GEN, 0) \
	X(INT, m_bGeneralReserved, -1, GEN, 1) \
	X(INT, m_bGeneralPlanView, 0, GEN, 1) \
	X(INT, m_bGeneralJongView, 0, GEN, 1) \
	X(INT, m_bGeneralFrontView, 0, GEN, 1) \
	X(INT, m_bGeneralVerTitleFront, 0, GEN, 1) \
	X(INT, m_bGeneralKeyPlan, 0, GEN, 1) \
	X(INT, m_bGeneralLegend, 0, GEN, 1) \
	X(INT, m_bGeneralBasicNote, 0, GEN, 1) \
	X(INT, m_bGeneralForceText, 0, GEN, 1) \
	X(INT, m_bGeneralForceTextLow, 0, GEN, 1) \
	X(INT, m_bGeneralByundan, 0, GEN, 1) \
	X(INT, m_bGeneralMatchLine, 0, GEN, 1) \
	X(INT, m_nGeneralPyungDim, 0, GEN, 1) \
	X(INT, m_nGeneralDivDom, 0, GEN, 0) \
	X(INT, m_nGeneralStyleDanmyunType, 0, GEN, 0) \
	X(INT, m_bGeneralJongCenterGir, 0, GEN, 0) \
	X(INT, m_bGeneralJongGenGirder, 0, GEN, 1) \
	X(INT, m_nGeneralJongGirder, 0, GEN, 0) \
	X(INT, m_bGeneralSplice, 0, GEN, 1) \
	X(INT, m_bGeneralJijumMark, 0, GEN, 1) \
	X(INT, m_bGeneralCross, 0, GEN, 1) \
	X(INT, m_bGeneralKeyDimension, 0, GEN, 1) \
	X(INT, m_bGeneralDirection, 0, GEN, 1) \
	X(INT, m_bGeneralNoteTableVert, 0, GEN, 0) \
	X(INT, m_bGeneralJijumSymbol, 0, GEN, 1) \
	X(INT, m_bGeneralJijumSimple, 0, GEN, 1) \
	X(INT, m_bGeneralJongLevel, 0, GEN, 1) \
	X(INT, m_bGeneralMarkCross, 0, GEN, 0) \
	X(INT, m_bGeneralMarkStringer, 0, GEN, 0) \
	X(INT, m_bGeneralTextStationPyung, 0, GEN, 0) \
	X(INT, m_bGeneralPlanLineInfo, 0, GEN, 1) \
	X(INT, m_bGeneralTextStationJong, 0, GEN, 1) \
	X(INT, m_bGeneralPyungDimCr, 0, GEN, 0) \
	X(INT, m_bGeneralPyungDimNormal, 0, GEN, 1) \
	X(INT, m_bGeneralPyungAllHalf, -1, GEN, 0) \
	X(INT, m_nGeneralOutUnitCount, 0, GEN, 1) \
	X(BITS, m_dwGeneralMarkFlags, -1, GEN, 0xFFFFFF) \
	X(BITS, m_dwGeneralPlanFlags, -1, GEN, 0xFFFFFF) \
	X(BITS, m_dwGeneralJongFlags, -1, GEN, 0xFFFFFF) \
	X(SCALES, m_arrGeneralScale, 0, GEN, 100.0, 50.0, 800.0, 800.0) \
	X(FLAGS64, m_dwGenDimPlanTop, 0, GEN, 0x2088) \
	X(FLAGS64, m_dwGenDimPlanBottom, 0, GEN, 0x10C) \
	X(FLAGS64, m_dwGenDimSideTop, 0, GEN, 0x2202) \
	X(FLAGS64, m_dwGenDimSideBottom, 0, GEN, 0x1400) \
	X(INT, m_bDetailPlanView, 0, GEN, 1) \
	X(INT, m_bDetailJongView, 0, GEN, 1) \
	X(INT, m_bDetailKeyPlan, 0, GEN, 1) \
	X(INT, m_bDetailSplice, 0, GEN, 1) \
	X(INT, m_bDetailJijumMark, 0, GEN, 1) \
	X(INT, m_bDetailCross, 0, GEN, 1) \
	X(INT, m_bDetailKeyDimension, 0, GEN, 1) \
	X(INT, m_bDetailDirection, 0, GEN, 1) \
	X(INT, m_bDetailKeyPlanOneLine, 0, GEN, 1) \
	X(INT, m_bDetailKeyPlanRover, 0, GEN, 0) \
	X(INT, m_bDetailWeldDet, 0, GEN, 1) \
	X(INT, m_bDetailFieldWeldDet, 7, GEN, 1) \
	X(INT, m_bDetailSolePlate, 0, GEN, 1) \
	X(INT, m_bDetailVstiff, 0, GEN, 1) \
	X(INT, m_bDetailHstiff, 0, GEN, 1) \
	X(INT, m_bDetailLegend, 0, GEN, 1) \
	X(INT, m_bDetailBasicNote, 0, GEN, 1) \
	X(INT, m_bDetailNoteTableVert, 0, GEN, 0) \
	X(INT, m_bDetailDanView, 0, GEN, 1) \
	X(INT, m_nDetailReserved, 0, GEN, 0) \
	X(INT, m_bDetailSttEndStationPyung, 0, GEN, 1) \
	X(INT, m_bDetailPierAbutPyung, 0, GEN, 0) \
	X(INT, m_bDetailLineInfoPyung, 0, GEN, 1) \
	X(INT, m_bDetailJongLevel, 0, GEN, 1) \
	X(INT, m_bDetailSectionMarkJong, 0, GEN, 1) \
	X(INT, m_bDetailReserved2, 0, GEN, 1) \
	X(INT, m_bDetailSolePlateJong, 0, GEN, 1) \
	X(INT, m_bDetailPierAbutJong, 0, GEN, 0) \
	X(INT, m_bDetailVStiffLeftRighView, 17, GEN, 0) \
	X(INT, m_nDetailDivDom, 0, GEN, 2) \
	X(INT, m_bDetailVstiffJewon, 0, GEN, 1) \
	X(INT, m_bDetailVstiffAll, 4, GEN, 0) \
	X(INT, m_bDetailUpWeldGrind, 0, GEN, 1) \
	X(INT, m_bDetailDnWeldGrind, 0, GEN, 1) \
	X(INT, m_nDetailCrossBeamDivCount, 0, GEN, 2) \
	X(INT, m_nDetailMaxSubDetailCount, 0, GEN, 0) \
	X(SCALES, m_arrDetailScale, 0, GEN, 30.0, 500.0, 500.0, 3.0, 20.0, 10.0, 10.0, 10.0, 30.0) \
	X(FLAGS64, m_dwDetDimPlanTop, 0, GEN, 0x2018) \
	X(FLAGS64, m_dwDetDimPlanBottom, 0, GEN, 0x24) \
	X(FLAGS64, m_dwDetDimSideTop, 0, GEN, 0x2043) \
	X(FLAGS64, m_dwDetDimSideBottom, 0, GEN, 0x400) \
	X(INT, m_bHBracingSummary, 0, GEN, 1) \
	X(INT, m_bHBracingPyung, 0, GEN, 1) \
	X(INT, m_bHBracingTable, 0, GEN, 1) \
	X(INT, m_bHBracingPlan, 0, GEN, 1) \
	X(INT, m_bHBracingDetail, 0, GEN, 1) \
	X(INT, m_bHBracingBm, 0, GEN, 1) \
	X(INT, m_nHBracingReserved, -1, GEN, 0) \
	X(INT, m_bHBracingNote, 0, GEN, 1) \
	X(INT, m_bHBracingDimTableJiJumMark, 0, GEN, 1) \
	X(INT, m_bHBracingDimTableDimension, 0, GEN, 1) \
	X(INT, m_bHBracingDimTableDirection, 0, GEN, 1) \
	X(INT, m_bHBracingDimTableOneline, 0, GEN, 1) \
	X(INT, m_bHBracingDimTableLineInfo, 0, GEN, 1) \
	X(INT, m_nHBracingReserved2, 0, GEN, 1) \
	X(SCALES, m_arrHBracingScale, 0, GEN, 50.0, 10.0, 500.0, 500.0) \
	X(INT, m_bSpliceTopFlange, 0, GEN, 1) \
	X(INT, m_bSpliceWebFlange, 0, GEN, 1) \
	X(INT, m_bSpliceBottomFlange, 0, GEN, 1) \
	X(INT, m_nSpliceReserved1, 0, GEN, 0) \
	X(INT, m_nSpliceReserved2, 0, GEN, 0) \
	X(INT, m_nSpliceReserved3, 0, GEN, 0) \
	X(INT, m_nSpliceReserved4, 0, GEN, 0) \
	X(INT, m_nSpliceReserved5, 0, GEN, 0) \
	X(INT, m_nSpliceJewon, 0, GEN, 0) \
	X(SCALES, m_arrSpliceScale, 0, GEN, 20.0, 20.0, 20.0) \
	X(INT, m_bSpliceAllGirder, 0, GEN, 1) \
	X(BITS, m_dwBMSteelTables, 0, BM, -1) \
	X(BITS, m_dwBMPaintTables, 0, BM, -1) \
	X(BITS, m_dwBMWeldTables, 0, BM, -1) \
	X(INT, m_nBMSteelTableCount, 0, BM, 3) \
	X(INT, m_nBMSteelLineCount, 0, BM, 50) \
	X(INT, m_nBMPaintTableCount, 0, BM, 2) \
	X(INT, m_nBMPaintLineCount, 0, BM, 50) \
	X(INT, m_nBMWeldTableCount, 0, BM, 2) \
	X(INT, m_nBMWeldLineCount, 0, BM, 50) \
	X(INT, m_nBMOutJewonType, 0, BM, 0) \
	X(DOUBLE, m_dShoeScaleHor, 0, GEN, 300.0) \
	X(DOUBLE, m_dShoeScaleVer, 0, GEN, 300.0) \
	X(INT, m_Shoe_bShoeCoord, 0, GEN, 1) \
	X(INT, m_Shoe_bTableCoord, 0, GEN, 1) \
	X(INT, m_Shoe_bTableLegend, 0, GEN, 1) \
	X(INT, m_Shoe_bTableShoeBM, 0, GEN, 1) \
	X(INT, m_Shoe_bCoordZ, 0, GEN, 1) \
	X(INT, m_Shoe_bAngle, 0, GEN, 1) \
	X(INT, m_Shoe_bLineInfo, 0, GEN, 0) \
	X(INT, m_Shoe_bCLSlabXY, 0, GEN, 1) \
	X(INT, m_Shoe_bCLSttEndXY, 0, GEN, 1) \
	X(INT, m_Shoe_bSlabXY, 0, GEN, 1) \
	X(INT, m_Shoe_bSttEndXY, 0, GEN, 1) \
	X(INT, m_Shoe_bSpanCenter, 0, GEN, 1) \
	X(INT, m_Shoe_bTotalCenter, 0, GEN, 1) \
	X(INT, m_nShoeTableSupportCount, 0, GEN, 4) \
	X(DOUBLE, m_dShoeScaleSection, 0, GEN, 50.0) \
	X(DOUBLE, m_dShoeScaleDetail, 0, GEN, 10.0) \
	X(DOUBLE, m_dShoeScaleElevTable, 0, GEN, 100.0) \
	X(INT, m_Elev_bSection, 0, GEN, 1) \
	X(INT, m_Elev_bShoeDetail, 0, GEN, 1) \
	X(INT, m_Elev_bTable, 0, GEN, 1) \
	X(INT, m_bCrossBeamSummary, 0, GEN, 1) \
	X(INT, m_bCrossBeamPyung, 0, GEN, 1) \
	X(INT, m_bCrossBeamTable, 0, GEN, 1) \
	X(INT, m_bCrossBeamFront, 0, GEN, 1) \
	X(INT, m_bCrossBeamReserved1, 0, GEN, 1) \
	X(INT, m_bCrossBeamPlanUpper, 0, GEN, 1) \
	X(INT, m_bCrossBeamPlanLower, 0, GEN, 1) \
	X(INT, m_bCrossBeamSangse, 0, GEN, 1) \
	X(INT, m_bCrossBeamGassetUpperDetail, 0, GEN, 1) \
	X(INT, m_bCrossBeamGassetLowerDetail, 0, GEN, 1) \
	X(INT, m_bCrossBeamReserved2, 0, GEN, 1) \
	X(INT, m_bCrossBeamVStiffDetail, 0, GEN, 1) \
	X(INT, m_bCrossBeamHStiffDetail, 0, GEN, 1) \
	X(INT, m_bCrossBeamReserved3, 0, GEN, 1) \
	X(INT, m_bCrossBeamAnchorBarDetail, 0, GEN, 1) \
	X(INT, m_bCrossBeamReserved4, 0, GEN, 1) \
	X(INT, m_bCrossBeamBM, 0, GEN, 1) \
	X(INT, m_bCrossBeamBKSupport, 0, GEN, 1) \
	X(INT, m_nCrossBeamReserved, -1, GEN, 0) \
	X(SCALES, m_arrCrossBeamScale, 0, GEN, 30.0, 30.0, 30.0, 10.0, 10.0, 5.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 500.0, 500.0) \
	X(INT, m_bCrossBeamAllGirder, 0, GEN, 0) \
	X(INT, m_bCrossBeamTwoDrawing, 11, GEN, 0) \
	X(INT, m_bCrossBeamKeyPlan, 0, GEN, 1) \
	X(INT, m_bCrossBeamKeyPlanRover, 0, GEN, 0) \
	X(INT, m_bCrossBeamKeyPlanSplice, 1, GEN, 1) \
	X(INT, m_bCrossBeamKeyPlanJijumMark, 1, GEN, 1) \
	X(INT, m_bCrossBeamKeyPlanCross, 1, GEN, 1) \
	X(INT, m_bCrossBeamKeyPlanKeyDimension, 1, GEN, 1) \
	X(INT, m_bCrossBeamKeyPlanDirection, 1, GEN, 1) \
	X(INT, m_bCrossBeamKeyPlanOneLine, 1, GEN, 1) \
	X(INT, m_nCrossBeamType, 0, GEN, 1) \
	X(INT, m_bCrossBeamDimTableSplice, 10, GEN, 1) \
	X(INT, m_bCrossBeamDimTableJiJumMark, 0, GEN, 1) \
	X(INT, m_bCrossBeamDimTableCross, 10, GEN, 1) \
	X(INT, m_bCrossBeamDimTableDimension, 0, GEN, 1) \
	X(INT, m_bCrossBeamDimTableDirection, 0, GEN, 1) \
	X(INT, m_bCrossBeamDimTableOneline, 0, GEN, 1) \
	X(INT, m_bCrossBeamDimTableLineInfo, 0, GEN, 1) \
	X(INT, m_nCrossBeamDimTableColumns, 0, GEN, 20) \
	X(DOUBLE, m_dCrossBeamDimTableScaleHor, 10, GEN, 200.0) \
	X(DOUBLE, m_dCrossBeamDimTableScaleVer, 10, GEN, 200.0) \
	X(INT, m_nCamberType, 0, GEN, 0) \
	X(INT, m_nCamberTableColumns, 0, GEN, 30) \
	X(INT, m_nCamberDivType, 0, GEN, 1) \
	X(INT, m_nCamberOutUnitCount, 0, GEN, 1) \
	X(INT, m_bCamberTable, 0, GEN, 1) \
	X(INT, m_bCamberAllGirder, 0, GEN, 1) \
	X(INT, m_bCamberAllGirderFull, 0, GEN, 0) \
	X(INT, m_nCamberReserved, 0, GEN, 0) \
	X(INT, m_bCamberLegend, 0, GEN, 1) \
	X(DOUBLE, m_dCamberScaleHor, 0, GEN, 200.0) \
	X(DOUBLE, m_dCamberScaleVer, 0, GEN, 200.0) \
	X(DOUBLE, m_dCamberTableRowHeight, 0, GEN, 1.0) \
	X(INT, m_bWeldLeftGirder, 0, GEN, 0) \
	X(INT, m_bWeldCamberLevel, 0, GEN, 1) \
	X(INT, m_bWeldMapKeyPlan, 0, GEN, 1) \
	X(INT, m_bWeldMapSplice, 0, GEN, 0) \
	X(INT, m_bWeldMapJijumMark, 0, GEN, 1) \
	X(INT, m_bWeldMapCross, 0, GEN, 1) \
	X(INT, m_bWeldMapKeyDimension, 0, GEN, 0) \
	X(INT, m_bWeldMapDirection, 0, GEN, 1) \
	X(INT, m_bWeldMapKeyPlanOneLine, 0, GEN, 0) \
	X(INT, m_bWeldMapKeyPlanRover, 0, GEN, 0) \
	X(INT, m_bWeldTypicalSection, 0, GEN, 1) \
	X(INT, m_bWeldMapReserved1, 0, GEN, 1) \
	X(INT, m_bWeldLineType, 0, GEN, 1) \
	X(INT, m_bWeldMarkSystem, 0, GEN, 1) \
	X(INT, m_bWeldDivDavaro, 0, GEN, 1) \
	X(INT, m_bWeldDimText, 0, GEN, 1) \
	X(INT, m_nWeldMapScaleJong, 0, GEN, 100) \
	X(INT, m_nWeldMapReserved2, 0, GEN, 3) \
	X(INT, m_nWeldMapScaleTypicalSection, 0, GEN, 20) \
	X(INT, m_nWeldMapKeyPlanScaleHor, 0, GEN, 500) \
	X(INT, m_nWeldMapKeyPlanScaleVer, 0, GEN, 500) \
	X(INT, m_nWeldMapGirderLinesPerPage, 0, GEN, 3) \
	X(INT, m_nWeldMapSplicesPerUnit, 0, GEN, 4) \
	X(INT, m_nWeldMark, 0, GEN, 0) \
	X(INT, m_nSummaryDivDom, 9, GEN, 3) \
	X(INT, m_nSummaryOutUnitCount, 9, GEN, 1) \
	X(DOUBLE, m_dSummaryScale, 9, GEN, 300.0) \
	X(DOUBLE, m_dSummaryMomentSize, 9, GEN, 3.0) \
	X(DOUBLE, m_dSummaryGirderHeight, 9, GEN, 1.8) \
	X(DOUBLE, m_dSummaryFlangeThick, 9, GEN, 25.0) \
	X(INT, m_bPaintGirGen, 0, GEN, 1) \
	X(INT, m_bPaintGirGenFront, 0, GEN, 1) \
	X(INT, m_bPaintGirGenTable, 0, GEN, 1) \
	X(INT, m_bPaintSection, 0, GEN, 1) \
	X(INT, m_bPaintSectionFront, 0, GEN, 1) \
	X(INT, m_bPaintSectionTable, 0, GEN, 1) \
	X(INT, m_bPaintSplice, 0, GEN, 1) \
	X(INT, m_bPaintSpliceUp, 0, GEN, 1) \
	X(INT, m_bPaintSpliceWeb, 0, GEN, 1) \
	X(INT, m_bPaintSpliceDown, 0, GEN, 1) \
	X(INT, m_bPaintSpliceTable, 0, GEN, 1) \
	X(INT, m_bPaintReserved1, 0, GEN, 1) \
	X(INT, m_bPaintReserved2, 0, GEN, 1) \
	X(INT, m_bPaintReserved3, 0, GEN, 1) \
	X(INT, m_bPaintReserved4, 0, GEN, 1) \
	X(INT, m_bPaintReserved5, 0, GEN, 1) \
	X(INT, m_bPaintCrossFront, 0, GEN, 1) \
	X(INT, m_bPaintCross, 0, GEN, 1) \
	X(INT, m_bPaintCrossPlan, 0, GEN, 1) \
	X(INT, m_bPaintCrossTable, 0, GEN, 1) \
	X(DOUBLE, m_dPaintScaleGirGen, 0, GEN, 20.0) \
	X(DOUBLE, m_dPaintScaleSection, 0, GEN, 20.0) \
	X(DOUBLE, m_dPaintScaleSplice, 0, GEN, 20.0) \
	X(DOUBLE, m_dPaintScaleReserved, 0, GEN, 20.0) \
	X(DOUBLE, m_dPaintScaleCross, 0, GEN, 20.0) \
	X(INT, m_bVBracingSummary, 0, GEN, 1) \
	X(INT, m_bVBracingPyung, 0, GEN, 1) \
	X(INT, m_bVBracingTable, 0, GEN, 1) \
	X(INT, m_bVBracingPlan, 0, GEN, 1) \
	X(INT, m_bVBracingFront, 0, GEN, 1) \
	X(INT, m_bVBracingDetail, 0, GEN, 1) \
	X(INT, m_bVBracingAnchorBarDetail, 0, GEN, 1) \
	X(INT, m_bVBracingBm, 0, GEN, 1) \
	X(INT, m_bVBracingAllGirder, 0, GEN, 0) \
	X(INT, m_bVBracingKeyPlan, 0, GEN, 1) \
	X(INT, m_bVBracingKeyPlanRover, 0, GEN, 0) \
	X(INT, m_bVBracingKeyPlanSplice, -1, GEN, 1) \
	X(INT, m_bVBracingKeyPlanJijumMark, 1, GEN, 1) \
	X(INT, m_bVBracingKeyPlanCross, 1, GEN, 1) \
	X(INT, m_bVBracingKeyPlanKeyDimension, 1, GEN, 1) \
	X(INT, m_bVBracingKeyPlanDirection, 1, GEN, 1) \
	X(INT, m_bVBracingKeyPlanOneLine, 1, GEN, 1) \
	X(INT, m_bVBracingNote, 0, GEN, 0) \
	X(INT, m_bVBracingDimTableJiJumMark, 0, GEN, 1) \
	X(INT, m_bVBracingDimTableDimension, 0, GEN, 1) \
	X(INT, m_bVBracingDimTableDirection, 0, GEN, 1) \
	X(INT, m_bVBracingDimTableOneline, 0, GEN, 1) \
	X(INT, m_bVBracingDimTableLineInfo, 0, GEN, 1) \
	X(INT, m_nVBracingDimTableColumns, 0, GEN, 20) \
	X(SCALES, m_arrVBracingScale, 0, GEN, 300.0, 300.0, 25.0, 25.0, 10.0, 10.0, 500.0, 500.0) \
	X(INT, m_bPlanGenPlaneIp, 0, GEN, 1) \
	X(INT, m_bPlanGenPlaneChain, 0, GEN, 1) \
	X(INT, m_bPlanGenReserved, 0, GEN, 1) \
	X(INT, m_nPlanGenDimentionPyung, 0, GEN, 0) \
	X(INT, m_bPlanGenMarkDanPyung, 0, GEN, 1) \
	X(INT, m_bPlanGenJijumInfoPyung, 0, GEN, 1) \
	X(INT, m_bPlanGenJijumInfoPyungSta, 0, GEN, 1) \
	X(INT, m_bPlanGenJijumInfoPyungMark, 0, GEN, 1) \
	X(INT, m_bPlanGenPlaneInfoPyung, 0, GEN, 1) \
	X(DOUBLE, m_dPlanGenReserved1, 0, GEN, 0.0) \
	X(DOUBLE, m_dPlanGenReserved2, 0, GEN, 0.0) \
	X(INT, m_nPlanGenReserved3, 0, GEN, 100) \
	X(INT, m_nPlanGenReserved4, 0, GEN, 100) \
	X(INT, m_bLineInfoPlanInfoTable, 0, GEN, 1) \
	X(INT, m_bLineInfoPlanInfoTableIP, 0, GEN, 1) \
	X(INT, m_bLineInfoPlanGrid, 0, GEN, 1) \
	X(INT, m_bLineInfoJongDanLine, 0, GEN, 1) \
	X(INT, m_bLineInfoJongDanPlanInfoTable, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanChainUnit, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanLeft, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanRight, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanInfoLeft, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanInfoRight, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanLineInfo, 0, GEN, 1) \
	X(INT, m_bLineInfoPyungubaePlanInfoTable, 0, GEN, 1) \
	X(DOUBLE, m_dLineInfoScalePlan, 0, GEN, 1200.0) \
	X(DOUBLE, m_dLineInfoScaleJongHor, 0, GEN, 1200.0) \
	X(DOUBLE, m_dLineInfoScaleJongVer, 0, GEN, 200.0) \
	X(DOUBLE, m_dLineInfoScalePyungubae, 0, GEN, 1200.0) \
	X(DOUBLE, m_dLineInfoPyungubaeVerRatio, 0, GEN, 600.0) \
	X(INT, m_bSlabGenPlanView, 2, GEN, 1) \
	X(INT, m_bSlabGenJongView, 2, GEN, 1) \
	X(INT, m_bSlabGenFrontView, 2, GEN, 1) \
	X(INT, m_bSlabGenFrontViewLeft, 2, GEN, 1) \
	X(INT, m_bSlabGenFrontViewRight, 2, GEN, 0) \
	X(INT, m_bSlabGenFrontDetView, 2, GEN, 1) \
	X(INT, m_bSlabGenSectionAa, 2, GEN, 1) \
	X(INT, m_bSlabGenSectionBb, 2, GEN, 1) \
	X(INT, m_bSlabGenSectionCc, 2, GEN, 1) \
	X(INT, m_bSlabGenReserved1, 2, GEN, 1) \
	X(INT, m_bSlabGenReserved2, 2, GEN, 1) \
	X(INT, m_bSlabGenGuideWall, 2, GEN, 1) \
	X(INT, m_bSlabGenNotch, 2, GEN, 1) \
	X(INT, m_bSlabGenKeyPlan, 2, GEN, 1) \
	X(INT, m_bSlabGenKeyPlanRover, 2, GEN, 0) \
	X(INT, m_nSlabGenDivType, 2, GEN, 0) \
	X(INT, m_bSlabGenUpperSlabLeftDim, 2, GEN, 1) \
	X(INT, m_bSlabGenUpperJiganLeftDim, 2, GEN, 1) \
	X(INT, m_bSlabGenLowerSlabRightDim, 2, GEN, 1) \
	X(INT, m_bSlabGenLowerJiganRightDim, 2, GEN, 1) \
	X(INT, m_bSlabGenMatchLine, 2, GEN, 1) \
	X(INT, m_bSlabGenLineInfo, 2, GEN, 1) \
	X(DOUBLE, m_dSlabGenScaleGeneral, 2, GEN, 100.0) \
	X(DOUBLE, m_dSlabGenScaleCrossSection, 2, GEN, 50.0) \
	X(DOUBLE, m_dSlabGenScaleGirderSection, 2, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenScaleGirderCenterSection, 2, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenScaleCrossBeamSection, 2, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenScaleReserved1, 2, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenScaleReserved2, 2, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenScaleGuardFence, 2, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenScaleNotch, 2, GEN, 2.0) \
	X(DOUBLE, m_dSlabGenSummaryScaleHor, 2, GEN, 800.0) \
	X(DOUBLE, m_dSlabGenSummaryScaleVer, 2, GEN, 800.0) \
	X(INT, m_nSlabGenOutUnitCount, 2, GEN, 1) \
	X(INT, m_bSlabGenDimTable, 2, GEN, 1) \
	X(INT, m_nSlabGenDimTableType, 2, GEN, 1) \
	X(INT, m_nSlabGenReserved3, 2, GEN, 0) \
	X(INT, m_bSlabGenDimTablePyungubae, 2, GEN, 1) \
	X(DOUBLE, m_dSlabGenDimTableScale, 2, GEN, 100.0) \
	X(DOUBLE, m_dSlabGenDimTableHeightFactor, 2, GEN, 1.0) \
	X(DOUBLE, m_dSlabGenDimTableWidthFactor, 2, GEN, 1.0) \
	X(INT, m_bSlabGenSplice, 2, GEN, 0) \
	X(INT, m_bSlabGenJijumMark, 2, GEN, 1) \
	X(INT, m_bSlabGenCross, 2, GEN, 1) \
	X(INT, m_bSlabGenKeyDimension, 2, GEN, 0) \
	X(INT, m_bSlabGenDirection, 2, GEN, 1) \
	X(INT, m_bSlabGenKeyPlanOneLine, 2, GEN, 0) \
	X(DOUBLE, m_dSlabGenNotchHeight, 5, GEN, 20.0) \
	X(DOUBLE, m_dSlabGenNotchTopWidth, 5, GEN, 30.0) \
	X(DOUBLE, m_dSlabGenNotchBottomWidth, 5, GEN, 30.0) \
	X(INT, m_nSlabGenNotchType, 5, GEN, 0) \
	X(INT, m_bTendonPlanView, 3, GEN, 1) \
	X(INT, m_bTendonSectionAa, 3, GEN, 1) \
	X(INT, m_nTendonDivType, 3, GEN, 0) \
	X(INT, m_bTendonMatchLine, 3, GEN, 1) \
	X(DOUBLE, m_dTendonScalePlan, 3, GEN, 100.0) \
	X(DOUBLE, m_dTendonScaleSectionAA, 3, GEN, 30.0) \
	X(INT, m_nTendonOutUnitCount, 3, GEN, 1) \
	X(INT, m_bTUGirderPlan, 12, GEN, 1) \
	X(INT, m_bTUGirderJong, 12, GEN, 1) \
	X(INT, m_bTUGirderDetail, 12, GEN, 1) \
	X(INT, m_bTUGirderDetailSteel, 12, GEN, 1) \
	X(INT, m_bTUGirderTableSteel, 12, GEN, 1) \
	X(INT, m_nTUGirderTrimType, 13, GEN, 0) \
	X(DOUBLE, m_dTUGirderScaleRebar, 16, GEN, 50.0) \
	X(DOUBLE, m_dTUGirderReserved1, 12, GEN, 50.0) \
	X(DOUBLE, m_dTUGirderReserved2, 12, GEN, 50.0) \
	X(DOUBLE, m_dTUGirderScaleSection, 12, GEN, 20.0) \
	X(INT, m_nSlabGenPlanViewDimOpt, 6, GEN, 0) \
	X(INT, m_bDeckRebarPlanView, 8, GEN, 1) \
	X(INT, m_bDeckRebarJongView, 8, GEN, 1) \
	X(INT, m_bDeckRebarFrontView, 8, GEN, 1) \
	X(INT, m_bDeckRebarReserved1, 8, GEN, 1) \
	X(INT, m_bDeckRebarReserved2, 8, GEN, 1) \
	X(INT, m_bDeckRebarMainRebarView, 8, GEN, 1) \
	X(INT, m_bDeckRebarBelyck, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangView, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewDanBu, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewDanAA, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewWaterReinforce, 8, GEN, 1) \
	X(INT, m_bDeckRebarReserved3, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewDoubleChain, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewA, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewChairBlock, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewShearReinforce, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewShearArray, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewBlockOut, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewCrossBeam, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangViewStringer, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangRebar, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangRebarMaterial, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangRebarMaterialTable, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangGuard, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangGuardSection, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangGuardDetail, 8, GEN, 1) \
	X(INT, m_bDeckRebarSangGuardTable, 8, GEN, 1) \
	X(DOUBLE, m_dDeckRebarScalePlan, 8, GEN, 50.0) \
	X(DOUBLE, m_dDeckRebarScaleJong, 8, GEN, 50.0) \
	X(DOUBLE, m_dDeckRebarScaleFront, 8, GEN, 50.0) \
	X(DOUBLE, m_dDeckRebarScaleSlabEnd, 8, GEN, 30.0) \
	X(DOUBLE, m_dDeckRebarScaleSectionAA, 8, GEN, 30.0) \
	X(DOUBLE, m_dDeckRebarScaleDrain, 8, GEN, 20.0) \
	X(DOUBLE, m_dDeckRebarScaleJijumJoint, 8, GEN, 80.0) \
	X(DOUBLE, m_dDeckRebarScaleLap, 8, GEN, 80.0) \
	X(DOUBLE, m_dDeckRebarScaleDetailA, 8, GEN, 15.0) \
	X(DOUBLE, m_dDeckRebarScaleSpacer, 8, GEN, 80.0) \
	X(DOUBLE, m_dDeckRebarScaleShear, 8, GEN, 50.0) \
	X(DOUBLE, m_dDeckRebarScaleAssembly, 8, GEN, 20.0) \
	X(DOUBLE, m_dDeckRebarScaleBlockOut, 8, GEN, 80.0) \
	X(DOUBLE, m_dDeckRebarScaleCrossBeam, 8, GEN, 20.0) \
	X(DOUBLE, m_dDeckRebarScaleStringer, 8, GEN, 20.0) \
	X(DOUBLE, m_dDeckRebarScaleMainAssembly, 8, GEN, 50.0) \
	X(DOUBLE, m_dDeckRebarReserved1, 8, GEN, 3.0) \
	X(DOUBLE, m_dDeckRebarScaleDistAssembly, 8, GEN, 30.0) \
	X(DOUBLE, m_dDeckRebarReserved2, 8, GEN, 3.0) \
	X(DOUBLE, m_dDeckRebarRebarSpacing, 8, GEN, 1000.0) \
	X(DOUBLE, m_dDeckRebarTableRows, 8, GEN, 70.0) \
	X(DOUBLE, m_dDeckRebarFrontPosLeft, 8, GEN, 0.0) \
	X(DOUBLE, m_dDeckRebarFrontPosRight, 8, GEN, 2.0) \
	X(DOUBLE, m_dDeckRebarScaleGuardFence, 8, GEN, 10.0) \
	X(INT, m_nDeckRebarJongShape, 8, GEN, 0) \
	X(INT, m_nDeckRebarDivType, 8, GEN, 0) \
	X(INT, m_nDeckRebarRebarTableOpt, 8, GEN, 0) \
	X(INT, m_nDeckRebarLapMarkMain, 8, GEN, 0) \
	X(INT, m_nDeckRebarLapMarkDist, 8, GEN, 0) \

// The archive (version 17): every archived field once, in the order of the
// bytes, with the first version that holds it.  Writing never branches on the
// version; a read skips a field whose version is above the archive's.
#define VELMO_OPTION_ARCHIVE(A) \
	A(m_strReserved, 0) \
	A(m_strGenDogakFile, 0) \
	A(m_strGenXRefDogakFile, 0) \
	A(m_strGenForwardText, 0) \
	A(m_strGenBackwardText, 0) \
	A(m_bGenTitleNumber, 0) \
	A(m_strGenDrawingNoPrefix, 0) \
	A(m_bGenQzCadBlock, 15) \
	A(m_arrGenDrawingNo, 0) \
	A(m_arrGenTitleNo, 0) \
	A(m_bGeneralDivPlanJong, 0) \
	A(m_bGeneralBujeThick, 0) \
	A(m_bGeneralKeyPlanOneLine, 0) \
	A(m_bGeneralKeyPlanRover, 0) \
	A(m_bGeneralPlanView, 0) \
	A(m_bGeneralJongView, 0) \
	A(m_bGeneralFrontView, 0) \
	A(m_bGeneralVerTitleFront, 0) \
	A(m_bGeneralKeyPlan, 0) \
	A(m_bGeneralLegend, 0) \
	A(m_bGeneralBasicNote, 0) \
	A(m_bGeneralForceText, 0) \
	A(m_bGeneralForceTextLow, 0) \
	A(m_bGeneralByundan, 0) \
	A(m_bGeneralMatchLine, 0) \
	A(m_nGeneralPyungDim, 0) \
	A(m_nGeneralDivDom, 0) \
	A(m_nGeneralStyleDanmyunType, 0) \
	A(m_bGeneralJongCenterGir, 0) \
	A(m_bGeneralJongGenGirder, 0) \
	A(m_nGeneralJongGirder, 0) \
	A(m_bGeneralSplice, 0) \
	A(m_bGeneralJijumMark, 0) \
	A(m_bGeneralCross, 0) \
	A(m_bGeneralKeyDimension, 0) \
	A(m_bGeneralDirection, 0) \
	A(m_bGeneralJijumSymbol, 0) \
	A(m_bGeneralJijumSimple, 0) \
	A(m_bGeneralMarkCross, 0) \
	A(m_bGeneralMarkStringer, 0) \
	A(m_bGeneralJongLevel, 0) \
	A(m_bGeneralNoteTableVert, 0) \
	A(m_bGeneralTextStationPyung, 0) \
	A(m_bGeneralPlanLineInfo, 0) \
	A(m_bGeneralTextStationJong, 0) \
	A(m_bGeneralPyungDimCr, 0) \
	A(m_bGeneralPyungDimNormal, 0) \
	A(m_nGeneralOutUnitCount, 0) \
	A(m_arrGeneralScale, 0) \
	A(m_dwGenDimPlanTop, 0) \
	A(m_dwGenDimPlanBottom, 0) \
	A(m_dwGenDimSideTop, 0) \
	A(m_dwGenDimSideBottom, 0) \
	A(m_bDetailPlanView, 0) \
	A(m_bDetailJongView, 0) \
	A(m_bDetailKeyPlan, 0) \
	A(m_bDetailSplice, 0) \
	A(m_bDetailJijumMark, 0) \
	A(m_bDetailCross, 0) \
	A(m_bDetailKeyDimension, 0) \
	A(m_bDetailDirection, 0) \
	A(m_bDetailKeyPlanOneLine, 0) \
	A(m_bDetailKeyPlanRover, 0) \
	A(m_bDetailWeldDet, 0) \
	A(m_bDetailFieldWeldDet, 7) \
	A(m_bDetailSolePlate, 0) \
	A(m_bDetailVstiff, 0) \
	A(m_bDetailHstiff, 0) \
	A(m_bDetailLegend, 0) \
	A(m_bDetailBasicNote, 0) \
	A(m_bDetailNoteTableVert, 0) \
	A(m_bDetailDanView, 0) \
	A(m_nDetailReserved, 0) \
	A(m_bDetailSttEndStationPyung, 0) \
	A(m_bDetailPierAbutPyung, 0) \
	A(m_bDetailLineInfoPyung, 0) \
	A(m_bDetailJongLevel, 0) \
	A(m_bDetailSectionMarkJong, 0) \
	A(m_bDetailReserved2, 0) \
	A(m_bDetailSolePlateJong, 0) \
	A(m_bDetailPierAbutJong, 0) \
	A(m_nDetailDivDom, 0) \
	A(m_bDetailUpWeldGrind, 0) \
	A(m_bDetailDnWeldGrind, 0) \
	A(m_nDetailCrossBeamDivCount, 0) \
	A(m_nDetailMaxSubDetailCount, 0) \
	A(m_arrDetailScale, 0) \
	A(m_bDetailVstiffJewon, 0) \
	A(m_bDetailVstiffAll, 4) \
	A(m_dwDetDimPlanTop, 0) \
	A(m_dwDetDimPlanBottom, 0) \
	A(m_dwDetDimSideTop, 0) \
	A(m_dwDetDimSideBottom, 0) \
	A(m_bHBracingSummary, 0) \
	A(m_bHBracingPyung, 0) \
	A(m_bHBracingTable, 0) \
	A(m_bHBracingPlan, 0) \
	A(m_bHBracingDetail, 0) \
	A(m_bHBracingBm, 0) \
	A(m_bHBracingNote, 0) \
	A(m_bHBracingDimTableJiJumMark, 0) \
	A(m_bHBracingDimTableDimension, 0) \
	A(m_bHBracingDimTableDirection, 0) \
	A(m_bHBracingDimTableOneline, 0) \
	A(m_bHBracingDimTableLineInfo, 0) \
	A(m_nHBracingReserved2, 0) \
	A(m_arrHBracingScale, 0) \
	A(m_bSpliceTopFlange, 0) \
	A(m_bSpliceWebFlange, 0) \
	A(m_bSpliceBottomFlange, 0) \
	A(m_nSpliceReserved1, 0) \
	A(m_nSpliceReserved2, 0) \
	A(m_nSpliceReserved3, 0) \
	A(m_nSpliceReserved4, 0) \
	A(m_nSpliceReserved5, 0) \
	A(m_nSpliceJewon, 0) \
	A(m_arrSpliceScale, 0) \
	A(m_bSpliceAllGirder, 0) \
	A(m_dwBMSteelTables, 0) \
	A(m_dwBMPaintTables, 0) \
	A(m_dwBMWeldTables, 0) \
	A(m_nBMSteelTableCount, 0) \
	A(m_nBMSteelLineCount, 0) \
	A(m_nBMPaintTableCount, 0) \
	A(m_nBMPaintLineCount, 0) \
	A(m_nBMWeldTableCount, 0) \
	A(m_nBMWeldLineCount, 0) \
	A(m_nBMOutJewonType, 0) \
	A(m_dShoeScaleHor, 0) \
	A(m_dShoeScaleVer, 0) \
	A(m_Shoe_bShoeCoord, 0) \
	A(m_Shoe_bTableCoord, 0) \
	A(m_Shoe_bTableLegend, 0) \
	A(m_Shoe_bTableShoeBM, 0) \
	A(m_Shoe_bCoordZ, 0) \
	A(m_Shoe_bAngle, 0) \
	A(m_Shoe_bLineInfo, 0) \
	A(m_Shoe_bCLSlabXY, 0) \
	A(m_Shoe_bCLSttEndXY, 0) \
	A(m_Shoe_bSlabXY, 0) \
	A(m_Shoe_bSttEndXY, 0) \
	A(m_Shoe_bSpanCenter, 0) \
	A(m_Shoe_bTotalCenter, 0) \
	A(m_nShoeTableSupportCount, 0) \
	A(m_dShoeScaleSection, 0) \
	A(m_dShoeScaleDetail, 0) \
	A(m_dShoeScaleElevTable, 0) \
	A(m_Elev_bSection, 0) \
	A(m_Elev_bShoeDetail, 0) \
	A(m_Elev_bTable, 0) \
	A(m_bCrossBeamSummary, 0) \
	A(m_bCrossBeamPyung, 0) \
	A(m_bCrossBeamTable, 0) \
	A(m_bCrossBeamFront, 0) \
	A(m_bCrossBeamReserved1, 0) \
	A(m_bCrossBeamGassetUpperDetail, 0) \
	A(m_bCrossBeamGassetLowerDetail, 0) \
	A(m_bCrossBeamReserved2, 0) \
	A(m_bCrossBeamVStiffDetail, 0) \
	A(m_bCrossBeamHStiffDetail, 0) \
	A(m_bCrossBeamAnchorBarDetail, 0) \
	A(m_bCrossBeamReserved4, 0) \
	A(m_bCrossBeamBM, 0) \
	A(m_bCrossBeamBKSupport, 0) \
	A(m_nCrossBeamDimTableColumns, 0) \
	A(m_arrCrossBeamScale, 0) \
	A(m_bCrossBeamAllGirder, 0) \
	A(m_bCrossBeamTwoDrawing, 11) \
	A(m_bCrossBeamKeyPlan, 0) \
	A(m_bCrossBeamKeyPlanRover, 0) \
	A(m_bCrossBeamKeyPlanSplice, 1) \
	A(m_bCrossBeamKeyPlanJijumMark, 1) \
	A(m_bCrossBeamKeyPlanCross, 1) \
	A(m_bCrossBeamKeyPlanKeyDimension, 1) \
	A(m_bCrossBeamKeyPlanDirection, 1) \
	A(m_bCrossBeamKeyPlanOneLine, 1) \
	A(m_dCrossBeamDimTableScaleHor, 10) \
	A(m_dCrossBeamDimTableScaleVer, 10) \
	A(m_bCrossBeamDimTableSplice, 10) \
	A(m_bCrossBeamDimTableCross, 10) \
	A(m_bCrossBeamDimTableJiJumMark, 0) \
	A(m_bCrossBeamDimTableDimension, 0) \
	A(m_bCrossBeamDimTableDirection, 0) \
	A(m_bCrossBeamDimTableOneline, 0) \
	A(m_bCrossBeamDimTableLineInfo, 0) \
	A(m_nCamberType, 0) \
	A(m_bCamberTable, 0) \
	A(m_bCamberAllGirder, 0) \
	A(m_nCamberReserved, 0) \
	A(m_bCamberLegend, 0) \
	A(m_dCamberScaleHor, 0) \
	A(m_dCamberScaleVer, 0) \
	A(m_dCamberTableRowHeight, 0) \
	A(m_nCamberDivType, 0) \
	A(m_nCamberTableColumns, 0) \
	A(m_nCamberOutUnitCount, 0) \
	A(m_bCamberAllGirderFull, 0) \
	A(m_bWeldLeftGirder, 0) \
	A(m_bWeldCamberLevel, 0) \
	A(m_bWeldDivDavaro, 0) \
	A(m_bWeldMapKeyPlan, 0) \
	A(m_bWeldMapSplice, 0) \
	A(m_bWeldMapJijumMark, 0) \
	A(m_bWeldMapCross, 0) \
	A(m_bWeldMapKeyDimension, 0) \
	A(m_bWeldMapDirection, 0) \
	A(m_bWeldMapKeyPlanOneLine, 0) \
	A(m_bWeldMapKeyPlanRover, 0) \
	A(m_bWeldTypicalSection, 0) \
	A(m_bWeldMapReserved1, 0) \
	A(m_bWeldMarkSystem, 0) \
	A(m_bWeldLineType, 0) \
	A(m_bWeldDimText, 0) \
	A(m_nWeldMark, 0) \
	A(m_nWeldMapScaleJong, 0) \
	A(m_nWeldMapReserved2, 0) \
	A(m_nWeldMapScaleTypicalSection, 0) \
	A(m_nWeldMapKeyPlanScaleHor, 0) \
	A(m_nWeldMapKeyPlanScaleVer, 0) \
	A(m_nWeldMapGirderLinesPerPage, 0) \
	A(m_nWeldMapSplicesPerUnit, 0) \
	A(m_bVBracingSummary, 0) \
	A(m_bVBracingPyung, 0) \
	A(m_bVBracingTable, 0) \
	A(m_bVBracingPlan, 0) \
	A(m_bVBracingFront, 0) \
	A(m_bVBracingDetail, 0) \
	A(m_bVBracingAnchorBarDetail, 0) \
	A(m_bVBracingBm, 0) \
	A(m_bVBracingAllGirder, 0) \
	A(m_bVBracingKeyPlan, 0) \
	A(m_bVBracingKeyPlanRover, 0) \
	A(m_bVBracingKeyPlanJijumMark, 1) \
	A(m_bVBracingKeyPlanCross, 1) \
	A(m_bVBracingKeyPlanKeyDimension, 1) \
	A(m_bVBracingKeyPlanDirection, 1) \
	A(m_bVBracingKeyPlanOneLine, 1) \
	A(m_bVBracingNote, 0) \
	A(m_bVBracingDimTableJiJumMark, 0) \
	A(m_bVBracingDimTableDimension, 0) \
	A(m_bVBracingDimTableDirection, 0) \
	A(m_bVBracingDimTableOneline, 0) \
	A(m_bVBracingDimTableLineInfo, 0) \
	A(m_arrVBracingScale, 0) \
	A(m_nVBracingDimTableColumns, 0) \
	A(m_nCrossBeamType, 0) \
	A(m_bCrossBeamPlanUpper, 0) \
	A(m_bCrossBeamPlanLower, 0) \
	A(m_bCrossBeamSangse, 0) \
	A(m_bCrossBeamReserved3, 0) \
	A(m_bPlanGenPlaneIp, 0) \
	A(m_bPlanGenPlaneChain, 0) \
	A(m_bPlanGenReserved, 0) \
	A(m_nPlanGenDimentionPyung, 0) \
	A(m_bPlanGenMarkDanPyung, 0) \
	A(m_bPlanGenJijumInfoPyung, 0) \
	A(m_bPlanGenJijumInfoPyungSta, 0) \
	A(m_bPlanGenJijumInfoPyungMark, 0) \
	A(m_bPlanGenPlaneInfoPyung, 0) \
	A(m_dPlanGenReserved1, 0) \
	A(m_dPlanGenReserved2, 0) \
	A(m_nPlanGenReserved3, 0) \
	A(m_nPlanGenReserved4, 0) \
	A(m_bLineInfoPlanInfoTable, 0) \
	A(m_bLineInfoPlanInfoTableIP, 0) \
	A(m_bLineInfoPlanGrid, 0) \
	A(m_bLineInfoJongDanLine, 0) \
	A(m_bLineInfoJongDanPlanInfoTable, 0) \
	A(m_bLineInfoPyungubaePlanChainUnit, 0) \
	A(m_bLineInfoPyungubaePlanLeft, 0) \
	A(m_bLineInfoPyungubaePlanRight, 0) \
	A(m_bLineInfoPyungubaePlanInfoLeft, 0) \
	A(m_bLineInfoPyungubaePlanInfoRight, 0) \
	A(m_bLineInfoPyungubaePlanLineInfo, 0) \
	A(m_bLineInfoPyungubaePlanInfoTable, 0) \
	A(m_dLineInfoScalePlan, 0) \
	A(m_dLineInfoScaleJongHor, 0) \
	A(m_dLineInfoScaleJongVer, 0) \
	A(m_dLineInfoScalePyungubae, 0) \
	A(m_dLineInfoPyungubaeVerRatio, 0) \
	A(m_nSummaryDivDom, 9) \
	A(m_dSummaryScale, 9) \
	A(m_dSummaryMomentSize, 9) \
	A(m_dSummaryGirderHeight, 9) \
	A(m_dSummaryFlangeThick, 9) \
	A(m_nSummaryOutUnitCount, 9) \
	A(m_bPaintGirGen, 0) \
	A(m_bPaintGirGenFront, 0) \
	A(m_bPaintGirGenTable, 0) \
	A(m_bPaintSection, 0) \
	A(m_bPaintSectionFront, 0) \
	A(m_bPaintSectionTable, 0) \
	A(m_bPaintSplice, 0) \
	A(m_bPaintSpliceUp, 0) \
	A(m_bPaintSpliceWeb, 0) \
	A(m_bPaintSpliceDown, 0) \
	A(m_bPaintSpliceTable, 0) \
	A(m_bPaintReserved1, 0) \
	A(m_bPaintReserved2, 0) \
	A(m_bPaintReserved3, 0) \
	A(m_bPaintReserved4, 0) \
	A(m_bPaintReserved5, 0) \
	A(m_bPaintCross, 0) \
	A(m_bPaintCrossFront, 0) \
	A(m_bPaintCrossPlan, 0) \
	A(m_bPaintCrossTable, 0) \
	A(m_dPaintScaleGirGen, 0) \
	A(m_dPaintScaleSection, 0) \
	A(m_dPaintScaleSplice, 0) \
	A(m_dPaintScaleReserved, 0) \
	A(m_dPaintScaleCross, 0) \
	A(m_bSlabGenPlanView, 2) \
	A(m_bSlabGenJongView, 2) \
	A(m_bSlabGenFrontView, 2) \
	A(m_bSlabGenFrontViewLeft, 2) \
	A(m_bSlabGenFrontViewRight, 2) \
	A(m_bSlabGenFrontDetView, 2) \
	A(m_bSlabGenSectionAa, 2) \
	A(m_bSlabGenSectionBb, 2) \
	A(m_bSlabGenSectionCc, 2) \
	A(m_bSlabGenReserved1, 2) \
	A(m_bSlabGenReserved2, 2) \
	A(m_bSlabGenGuideWall, 2) \
	A(m_bSlabGenNotch, 2) \
	A(m_bSlabGenKeyPlan, 2) \
	A(m_bSlabGenKeyPlanRover, 2) \
	A(m_nSlabGenDivType, 2) \
	A(m_bSlabGenUpperSlabLeftDim, 2) \
	A(m_bSlabGenUpperJiganLeftDim, 2) \
	A(m_bSlabGenLowerSlabRightDim, 2) \
	A(m_bSlabGenLowerJiganRightDim, 2) \
	A(m_bSlabGenMatchLine, 2) \
	A(m_bSlabGenLineInfo, 2) \
	A(m_dSlabGenScaleGeneral, 2) \
	A(m_dSlabGenScaleCrossSection, 2) \
	A(m_dSlabGenScaleGirderSection, 2) \
	A(m_dSlabGenScaleGirderCenterSection, 2) \
	A(m_dSlabGenScaleCrossBeamSection, 2) \
	A(m_dSlabGenScaleReserved1, 2) \
	A(m_dSlabGenScaleReserved2, 2) \
	A(m_dSlabGenScaleGuardFence, 2) \
	A(m_dSlabGenScaleNotch, 2) \
	A(m_dSlabGenSummaryScaleHor, 2) \
	A(m_dSlabGenSummaryScaleVer, 2) \
	A(m_nSlabGenOutUnitCount, 2) \
	A(m_bSlabGenDimTable, 2) \
	A(m_nSlabGenDimTableType, 2) \
	A(m_nSlabGenReserved3, 2) \
	A(m_bSlabGenDimTablePyungubae, 2) \
	A(m_dSlabGenDimTableScale, 2) \
	A(m_dSlabGenDimTableHeightFactor, 2) \
	A(m_dSlabGenDimTableWidthFactor, 2) \
	A(m_bSlabGenSplice, 2) \
	A(m_bSlabGenJijumMark, 2) \
	A(m_bSlabGenCross, 2) \
	A(m_bSlabGenKeyDimension, 2) \
	A(m_bSlabGenDirection, 2) \
	A(m_bSlabGenKeyPlanOneLine, 2) \
	A(m_bTendonPlanView, 3) \
	A(m_bTendonSectionAa, 3) \
	A(m_nTendonDivType, 3) \
	A(m_bTendonMatchLine, 3) \
	A(m_dTendonScalePlan, 3) \
	A(m_dTendonScaleSectionAA, 3) \
	A(m_nTendonOutUnitCount, 3) \
	A(m_nSlabGenNotchType, 5) \
	A(m_dSlabGenNotchHeight, 5) \
	A(m_dSlabGenNotchTopWidth, 5) \
	A(m_dSlabGenNotchBottomWidth, 5) \
	A(m_nSlabGenPlanViewDimOpt, 6) \
	A(m_bDeckRebarPlanView, 8) \
	A(m_bDeckRebarJongView, 8) \
	A(m_bDeckRebarFrontView, 8) \
	A(m_bDeckRebarReserved1, 8) \
	A(m_bDeckRebarReserved2, 8) \
	A(m_bDeckRebarMainRebarView, 8) \
	A(m_bDeckRebarBelyck, 8) \
	A(m_bDeckRebarSangView, 8) \
	A(m_bDeckRebarSangViewDanBu, 8) \
	A(m_bDeckRebarSangViewDanAA, 8) \
	A(m_bDeckRebarSangViewWaterReinforce, 8) \
	A(m_bDeckRebarReserved3, 8) \
	A(m_bDeckRebarSangViewDoubleChain, 8) \
	A(m_bDeckRebarSangViewA, 8) \
	A(m_bDeckRebarSangViewChairBlock, 8) \
	A(m_bDeckRebarSangViewShearReinforce, 8) \
	A(m_bDeckRebarSangViewShearArray, 8) \
	A(m_bDeckRebarSangViewBlockOut, 8) \
	A(m_bDeckRebarSangViewCrossBeam, 8) \
	A(m_bDeckRebarSangViewStringer, 8) \
	A(m_bDeckRebarSangRebarMaterial, 8) \
	A(m_bDeckRebarSangRebarMaterialTable, 8) \
	A(m_bDeckRebarSangGuardSection, 8) \
	A(m_bDeckRebarSangGuardDetail, 8) \
	A(m_bDeckRebarSangGuardTable, 8) \
	A(m_dDeckRebarScalePlan, 8) \
	A(m_dDeckRebarScaleJong, 8) \
	A(m_dDeckRebarScaleFront, 8) \
	A(m_dDeckRebarScaleSlabEnd, 8) \
	A(m_dDeckRebarScaleSectionAA, 8) \
	A(m_dDeckRebarScaleDrain, 8) \
	A(m_dDeckRebarScaleJijumJoint, 8) \
	A(m_dDeckRebarScaleLap, 8) \
	A(m_dDeckRebarScaleDetailA, 8) \
	A(m_dDeckRebarScaleSpacer, 8) \
	A(m_dDeckRebarScaleShear, 8) \
	A(m_dDeckRebarScaleAssembly, 8) \
	A(m_dDeckRebarScaleBlockOut, 8) \
	A(m_dDeckRebarScaleCrossBeam, 8) \
	A(m_dDeckRebarScaleStringer, 8) \
	A(m_dDeckRebarScaleMainAssembly, 8) \
	A(m_dDeckRebarReserved1, 8) \
	A(m_dDeckRebarScaleDistAssembly, 8) \
	A(m_dDeckRebarReserved2, 8) \
	A(m_dDeckRebarRebarSpacing, 8) \
	A(m_dDeckRebarTableRows, 8) \
	A(m_dDeckRebarFrontPosLeft, 8) \
	A(m_dDeckRebarFrontPosRight, 8) \
	A(m_dDeckRebarScaleGuardFence, 8) \
	A(m_bDeckRebarSangRebar, 8) \
	A(m_bDeckRebarSangGuard, 8) \
	A(m_nDeckRebarJongShape, 8) \
	A(m_nDeckRebarDivType, 8) \
	A(m_nDeckRebarRebarTableOpt, 8) \
	A(m_nDeckRebarLapMarkMain, 8) \
	A(m_nDeckRebarLapMarkDist, 8) \
	A(m_bTUGirderPlan, 12) \
	A(m_bTUGirderJong, 12) \
	A(m_bTUGirderDetail, 12) \
	A(m_bTUGirderDetailSteel, 12) \
	A(m_bTUGirderTableSteel, 12) \
	A(m_dTUGirderScaleRebar, 16) \
	A(m_dTUGirderReserved1, 12) \
	A(m_dTUGirderReserved2, 12) \
	A(m_dTUGirderScaleSection, 12) \
	A(m_nTUGirderTrimType, 13) \
	A(m_bDetailVStiffLeftRighView, 17) \

// clang-format on
