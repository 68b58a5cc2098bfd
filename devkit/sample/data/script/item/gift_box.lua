-- Describes a gift box. Its script parameter is the number of gifts inside.
function GetDesc(gifts)
    if gifts > 0 then
        return "Bên trong có " .. gifts .. " món quà."
    end
    return "Mở ra mới biết bên trong có gì."
end
