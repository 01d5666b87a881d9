/*
 * Turns an operator and an operand's source into the single code that runStep switches on. The
 * source is first reduced to one of three shapes, which then picks among the codes listed for the
 * operator; a merge needs no source, since its operand is already on the stack.
 */
#include "expr/compiled/FusedCodes.h"

namespace {

enum class Shape { One, Along, Y };

Shape shapeOf(RowSource s) {
    // Tested before isRow, so y gets its own shape whatever isRow answers for it.
    if (s.kind == RowSourceKind::Y)
        return Shape::Y;
    return isRow(s.kind) ? Shape::Along : Shape::One;
}

// The code for the operand's shape, from the three listed as One, Along, Y.
FusedCode byShape(RowSource operand, FusedCode one, FusedCode along, FusedCode y) {
    const Shape shape = shapeOf(operand);
    return shape == Shape::One ? one : shape == Shape::Along ? along : y;
}

} // namespace

FusedCode pushCode(RowSource operand) {
    return byShape(operand, FusedCode::PushOne, FusedCode::PushAlong, FusedCode::PushY);
}

FusedCode linkCode(OperatorKind op, RowSource operand) {
    switch (op) {
    case OperatorKind::Add:
        return byShape(operand, FusedCode::AddOne, FusedCode::AddAlong, FusedCode::AddY);
    case OperatorKind::Subtract:
        return byShape(operand, FusedCode::SubOne, FusedCode::SubAlong, FusedCode::SubY);
    case OperatorKind::Multiply:
        return byShape(operand, FusedCode::MulOne, FusedCode::MulAlong, FusedCode::MulY);
    // Divide, but Power and None would land here too, so callers must pass only the four
    // arithmetic operators.
    default:
        return byShape(operand, FusedCode::DivOne, FusedCode::DivAlong, FusedCode::DivY);
    }
}

// Order matters for Subtract: with r = 3 and operand 5, OneSub gives 2 where SubOne gives -2.
FusedCode reversedCode(OperatorKind op, RowSource operand) {
    switch (op) {
    case OperatorKind::Add:
        return byShape(operand, FusedCode::OneAdd, FusedCode::AlongAdd, FusedCode::YAdd);
    case OperatorKind::Subtract:
        return byShape(operand, FusedCode::OneSub, FusedCode::AlongSub, FusedCode::YSub);
    // Multiply; a Divide passed here would also get a multiplying code.
    default:
        return byShape(operand, FusedCode::OneMul, FusedCode::AlongMul, FusedCode::YMul);
    }
}

FusedCode mergeCode(OperatorKind op) {
    switch (op) {
    case OperatorKind::Add:
        return FusedCode::MergeAdd;
    case OperatorKind::Subtract:
        return FusedCode::MergeSub;
    default:
        return FusedCode::MergeMul;
    }
}
