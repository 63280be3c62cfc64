select 'a''b:c' as x, "Nome:" -- :nao
/* :nem ? */ from t where q'{:x}' = :Preco and b = :preco;
insert into t values (:a$1, :_b);
