#pragma once

#include <array>
#include <cstdint>

// The medal kinds, one per character kind; the value is the character type number and the
// number in the medal's settings key.
enum class XunzhangType : int32_t {
    pc = 100,
    pc_dilong = 101,
    pc_tianlong = 102,
    shooter = 200,
    sniper = 201,
    master = 300,
    zhaohuanshi = 301,
    lieren = 400,
    longqishi = 401,
    yuanguwuling = 500,
    qilongfashi = 501,
};

// Every kind in ascending order.
constexpr std::array<XunzhangType, 11> kXunzhangTypes = {
    XunzhangType::pc,        XunzhangType::pc_dilong,    XunzhangType::pc_tianlong, XunzhangType::shooter,
    XunzhangType::sniper,    XunzhangType::master,       XunzhangType::zhaohuanshi, XunzhangType::lieren,
    XunzhangType::longqishi, XunzhangType::yuanguwuling, XunzhangType::qilongfashi,
};
