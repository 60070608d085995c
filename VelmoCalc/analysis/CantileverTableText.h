#pragma once
// Texts of the deck cantilever's force and reaction tables.  The deck design
// step shows them in a fixed-width font: the box-drawing lines and the
// column widths must not change.

namespace cantilever_table
{
constexpr const char* kElemTitle =
    "  << 부 재 력 >>\r\n";
constexpr const char* kElemHead0 =
    "┏━━┳━━┳━━━━━━┳━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━┓";
constexpr const char* kElemHead1 =
    "┃부재┃절점┃   합성전   ┃   합성후   ┃      활  하  중      ┃       풍 하 중       ┃     원 심 하 중      ┃     충 돌 하 중      ┃      합      계      ┃비고┃";
constexpr const char* kElemHead2 =
    "┃번호┃번호┃  고정하중  ┃  고정하중  ┃    Max        Min    ┃    Max        Min    ┃    Max        Min    ┃    Max        Min    ┃    Max        Min    ┃    ┃";
constexpr const char* kElemHead3 =
    "┣━━╋━━╋━━━━━━╋━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━┫";
constexpr const char* kElemRow =
    "┃%4d┃%4d┃ %s ┃ %s ┃%s %s ┃%s %s ┃%s %s ┃%s %s ┃%s %s ┃ %2s ┃";
constexpr const char* kElemFoot =
    "┗━━┻━━┻━━━━━━┻━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━┛\r\n\r\n";
constexpr const char* kReacTitle =
    "  << 최대반력집계 >>\r\n";
constexpr const char* kReacHead0 =
    "┏━━┳━━━━━━┳━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━━━━━━━━━━┳━━┓";
constexpr const char* kReacHead1 =
    "┃절점┃   합성전   ┃   합성후   ┃      활  하  중      ┃      풍  하  중      ┃    윈 심  하  중     ┃     충 돌  하 중     ┃      합      계      ┃비고┃";
constexpr const char* kReacHead2 =
    "┃번호┃  고정하중  ┃  고정하중  ┃    Max        Min    ┃    Max        Min    ┃    Max        Min    ┃    Max        Min    ┃    Max        Min    ┃    ┃";
constexpr const char* kReacHead3 =
    "┣━━╋━━━━━━╋━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━━━━━━━━━━╋━━┫";
constexpr const char* kReacRow =
    "┃%4d┃ %s ┃ %s ┃%s %s ┃%s %s ┃%s %s ┃%s %s ┃%s %s ┃    ┃";
constexpr const char* kReacFoot =
    "┗━━┻━━━━━━┻━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━━━━━━━━━━┻━━┛\r\n\r\n";
constexpr const char* kElemHead[4] = {kElemHead0, kElemHead1, kElemHead2, kElemHead3};
constexpr const char* kReacHead[4] = {kReacHead0, kReacHead1, kReacHead2, kReacHead3};
}  // namespace cantilever_table
